#include <Ykr/PDF/RadioButton.h>

#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(RadioButton)

RadioButton::RadioButton(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String RadioButton::GetExportValue() const { return d->ExportValue; }
void RadioButton::SetExportValue(const UTF8String& exportValue) { StoreText(d, d->ExportValue, exportValue); }

signed char RadioButton::GetIsCheckedByDefault() const { return d->IsCheckedByDefault; }
void RadioButton::SetIsCheckedByDefault(signed char isCheckedByDefault) {
    d->IsCheckedByDefault = ToFlag(isCheckedByDefault);
}

signed char RadioButton::GetRadiosInUnison() const { return d->RadiosInUnison; }
void RadioButton::SetRadiosInUnison(signed char radiosInUnison) { d->RadiosInUnison = ToFlag(radiosInUnison); }

RadioButton::operator Field() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
