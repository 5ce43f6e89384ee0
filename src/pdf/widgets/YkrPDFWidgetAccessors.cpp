#include <Ykr/PDF/WidgetAccessors.h>

#include <Ykr/PDF/Button.h>
#include <Ykr/PDF/CheckBox.h>
#include <Ykr/PDF/DigitalSignature.h>
#include <Ykr/PDF/DropDownList.h>
#include <Ykr/PDF/ListBox.h>
#include <Ykr/PDF/RadioButton.h>
#include <Ykr/PDF/TextField.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

namespace {

template <class Kind> const auto& NodeOf(const WidgetAccessors<Kind>& widget) {
    return PrivateOf(static_cast<const Kind&>(widget));
}

template <class Kind> YkrPDFWidgetBlock& BlockOf(const WidgetAccessors<Kind>& widget) {
    return *DataOf(static_cast<const Kind&>(widget));
}

template <class Kind>
void StoreBlockText(const WidgetAccessors<Kind>& widget, char* YkrPDFWidgetBlock::*field, const UTF8String& text) {
    StoreText(NodeOf(widget), BlockOf(widget).*field, text);
}

} // namespace

template <class Kind> UTF8String WidgetAccessors<Kind>::GetName() const { return BlockOf(*this).Name; }
template <class Kind> void WidgetAccessors<Kind>::SetName(const UTF8String& name) {
    StoreBlockText(*this, &YkrPDFWidgetBlock::Name, name);
}

template <class Kind> UTF8String WidgetAccessors<Kind>::GetTooltip() const { return BlockOf(*this).Tooltip; }
template <class Kind> void WidgetAccessors<Kind>::SetTooltip(const UTF8String& tooltip) {
    StoreBlockText(*this, &YkrPDFWidgetBlock::Tooltip, tooltip);
}

template <class Kind> YkrPDFEFormField WidgetAccessors<Kind>::GetFormField() const { return BlockOf(*this).FormField; }
template <class Kind> void WidgetAccessors<Kind>::SetFormField(YkrPDFEFormField formField) {
    BlockOf(*this).FormField = formField;
}

template <class Kind> YkrPDFETextOrientation WidgetAccessors<Kind>::GetTextOrientation() const {
    return BlockOf(*this).TextOrientation;
}
template <class Kind> void WidgetAccessors<Kind>::SetTextOrientation(YkrPDFETextOrientation textOrientation) {
    BlockOf(*this).TextOrientation = textOrientation;
}

template <class Kind> signed char WidgetAccessors<Kind>::GetIsReadOnly() const { return BlockOf(*this).IsReadOnly; }
template <class Kind> void WidgetAccessors<Kind>::SetIsReadOnly(signed char isReadOnly) {
    BlockOf(*this).IsReadOnly = ToFlag(isReadOnly);
}

template <class Kind> signed char WidgetAccessors<Kind>::GetIsRequired() const { return BlockOf(*this).IsRequired; }
template <class Kind> void WidgetAccessors<Kind>::SetIsRequired(signed char isRequired) {
    BlockOf(*this).IsRequired = ToFlag(isRequired);
}

template <class Kind> signed char WidgetAccessors<Kind>::GetIsLocked() const { return BlockOf(*this).IsLocked; }
template <class Kind> void WidgetAccessors<Kind>::SetIsLocked(signed char isLocked) {
    BlockOf(*this).IsLocked = ToFlag(isLocked);
}

template <class Kind> signed char WidgetAccessors<Kind>::GetHasBorder() const { return BlockOf(*this).HasBorder; }
template <class Kind> void WidgetAccessors<Kind>::SetHasBorder(signed char hasBorder) {
    BlockOf(*this).HasBorder = ToFlag(hasBorder);
}

template <class Kind> const RgbColor& WidgetAccessors<Kind>::GetBorderColor() const {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).BorderColor);
}
template <class Kind> RgbColor& WidgetAccessors<Kind>::GetBorderColor() {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).BorderColor);
}
template <class Kind> void WidgetAccessors<Kind>::SetBorderColor(const RgbColor& color) {
    StoreRecord(NodeOf(*this), BlockOf(*this).BorderColor, color);
}

template <class Kind> YkrPDFEThicknessBorder WidgetAccessors<Kind>::GetThicknessBorder() const {
    return BlockOf(*this).ThicknessBorder;
}
template <class Kind> void WidgetAccessors<Kind>::SetThicknessBorder(YkrPDFEThicknessBorder thicknessBorder) {
    BlockOf(*this).ThicknessBorder = thicknessBorder;
}

template <class Kind> YkrPDFELineStyleBorder WidgetAccessors<Kind>::GetLineStyleBorder() const {
    return BlockOf(*this).LineStyleBorder;
}
template <class Kind> void WidgetAccessors<Kind>::SetLineStyleBorder(YkrPDFELineStyleBorder lineStyleBorder) {
    BlockOf(*this).LineStyleBorder = lineStyleBorder;
}

template <class Kind> signed char WidgetAccessors<Kind>::GetHasFillColor() const { return BlockOf(*this).HasFillColor; }
template <class Kind> void WidgetAccessors<Kind>::SetHasFillColor(signed char hasFillColor) {
    BlockOf(*this).HasFillColor = ToFlag(hasFillColor);
}

template <class Kind> const RgbColor& WidgetAccessors<Kind>::GetFillColor() const {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).FillColor);
}
template <class Kind> RgbColor& WidgetAccessors<Kind>::GetFillColor() {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).FillColor);
}
template <class Kind> void WidgetAccessors<Kind>::SetFillColor(const RgbColor& color) {
    StoreRecord(NodeOf(*this), BlockOf(*this).FillColor, color);
}

template <class Kind> const RgbColor& WidgetAccessors<Kind>::GetTextColor() const {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).TextColor);
}
template <class Kind> RgbColor& WidgetAccessors<Kind>::GetTextColor() {
    return CachedRecord<RgbColor>(NodeOf(*this), BlockOf(*this).TextColor);
}
template <class Kind> void WidgetAccessors<Kind>::SetTextColor(const RgbColor& color) {
    StoreRecord(NodeOf(*this), BlockOf(*this).TextColor, color);
}

template <class Kind> UTF8String WidgetAccessors<Kind>::GetFontName() const { return BlockOf(*this).FontName; }
template <class Kind> void WidgetAccessors<Kind>::SetFontName(const UTF8String& fontName) {
    StoreBlockText(*this, &YkrPDFWidgetBlock::FontName, fontName);
}

template <class Kind> int WidgetAccessors<Kind>::GetFontSize() const { return BlockOf(*this).FontSize; }
template <class Kind> void WidgetAccessors<Kind>::SetFontSize(int fontSize) { BlockOf(*this).FontSize = fontSize; }

template class WidgetAccessors<Button>;
template class WidgetAccessors<CheckBox>;
template class WidgetAccessors<RadioButton>;
template class WidgetAccessors<ListBox>;
template class WidgetAccessors<DropDownList>;
template class WidgetAccessors<TextField>;
template class WidgetAccessors<DigitalSignature>;

} // namespace Ykr::PDF
