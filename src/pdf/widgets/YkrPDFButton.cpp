#include <Ykr/PDF/Button.h>

#include <Ykr/PDF/Action.h>
#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Button)

Button::Button(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

YkrPDFELayoutTextIcon Button::GetLayoutTextIcon() const { return d->LayoutTextIcon; }
void Button::SetLayoutTextIcon(YkrPDFELayoutTextIcon layoutTextIcon) { d->LayoutTextIcon = layoutTextIcon; }

YkrPDFELinkHighlightMode Button::GetHighlightingMode() const { return d->HighlightingMode; }
void Button::SetHighlightingMode(YkrPDFELinkHighlightMode highlightingMode) { d->HighlightingMode = highlightingMode; }

UTF8String Button::GetLabel() const { return d->Label; }

const Image& Button::GetImageButton() const { return CachedEntity<Image>(d, d->ImageButton); }
Image& Button::GetImageButton() { return CachedEntity<Image>(d, d->ImageButton); }
void Button::SetImageButton(const Image& image) { StoreHandle(d, d->ImageButton, image); }

YkrStatus Button::AddAction(const Action& action) { return Call(YkrPDFButtonAddAction, GetId(), action.GetId()); }
YkrStatus Button::SetLabel(const UTF8String& label) { return Call(YkrPDFButtonSetLabel, GetId(), label.c_str()); }
YkrStatus Button::SetIcon(const Image& image) { return Call(YkrPDFButtonSetIcon, GetId(), image.GetId()); }

YkrStatus Button::BindToTable(const DataTable& table, const LongArray& columns) {
    return Call(YkrPDFButtonBindToTable, GetId(), table.GetId(), static_cast<std::int32_t>(columns.size()),
                ElementsOf(columns));
}

Button::operator Field() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
