#include <Ykr/PDF/TextField.h>

#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Document.h>
#include <Ykr/PDF/Layer.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(TextField)

TextField::TextField(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

YkrPDFETextAlignment TextField::GetTextAlignment() const { return d->TextAlignment; }
void TextField::SetTextAlignment(YkrPDFETextAlignment textAlignment) { d->TextAlignment = textAlignment; }

UTF8String TextField::GetDefaultValue() const { return d->DefaultValue; }
void TextField::SetDefaultValue(const UTF8String& defaultValue) { StoreText(d, d->DefaultValue, defaultValue); }

signed char TextField::GetCheckSpelling() const { return d->CheckSpelling; }
void TextField::SetCheckSpelling(signed char checkSpelling) { d->CheckSpelling = ToFlag(checkSpelling); }

signed char TextField::GetIsMultiline() const { return d->IsMultiline; }
void TextField::SetIsMultiline(signed char isMultiline) { d->IsMultiline = ToFlag(isMultiline); }

signed char TextField::GetDoNotScroll() const { return d->DoNotScroll; }
void TextField::SetDoNotScroll(signed char doNotScroll) { d->DoNotScroll = ToFlag(doNotScroll); }

signed char TextField::GetAllowRichText() const { return d->AllowRichText; }
void TextField::SetAllowRichText(signed char allowRichText) { d->AllowRichText = ToFlag(allowRichText); }

UTF8String TextField::GetRichTextValue() const { return d->RichTextValue; }
void TextField::SetRichTextValue(const UTF8String& richTextValue) { StoreText(d, d->RichTextValue, richTextValue); }

YkrStatus TextField::SetValue(const UTF8String& value) { return Call(YkrPDFTextFieldSetValue, GetId(), value.c_str()); }
YkrStatus TextField::SetLayer(const Layer& layer) { return Call(YkrPDFFieldSetLayer, GetId(), layer.GetId()); }

YkrStatus TextField::BindToTable(const DataTable& table, int value) {
    return Call(YkrPDFTextFieldBindToTable, GetId(), table.GetId(), value);
}

} // namespace Ykr::PDF
