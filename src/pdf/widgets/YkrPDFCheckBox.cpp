#include <Ykr/PDF/CheckBox.h>

#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(CheckBox)

CheckBox::CheckBox(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String CheckBox::GetExportValue() const { return d->ExportValue; }
void CheckBox::SetExportValue(const UTF8String& exportValue) { StoreText(d, d->ExportValue, exportValue); }

signed char CheckBox::GetIsCheckedByDefault() const { return d->IsCheckedByDefault; }
void CheckBox::SetIsCheckedByDefault(signed char isCheckedByDefault) {
    d->IsCheckedByDefault = ToFlag(isCheckedByDefault);
}

} // namespace Ykr::PDF
