#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::PDF {

/// A page of a document. Its size and orientation describe a page for Document::AppendNewPage(), and are never read
/// back or sent again. The operations commit nothing: what they are given must have its handle already.
class YKR_API Page final : public AbstractEntity {
    YKR_ENTITY(Page)

public:
    YkrPDFEPageSize GetPageSize() const;
    void SetPageSize(YkrPDFEPageSize size);

    YkrPDFEPageOrientation GetPageOrientation() const;
    void SetPageOrientation(YkrPDFEPageOrientation orientation);

    int GetPageWidth() const;
    void SetPageWidth(int width);

    int GetPageHeight() const;
    void SetPageHeight(int height);

    YkrStatus SetActionJavascript(YkrPDFEEventActionType event, const UTF8String& script);

    /// @name Static content
    /// @{
    YkrStatus InsertText(const Text& text, int x, int y);
    YkrStatus InsertTextInLayer(const Text& text, int x, int y, const Layer& layer);
    YkrStatus InsertImage(const Image& image, int x, int y);
    YkrStatus InsertLink(const Link& link, const Rect& position);
    YkrStatus InsertTable(const Table& table, int x, int y);
    YkrStatus InsertTableInLayer(const Table& table, int x, int y, const Layer& layer);
    YkrStatus InsertTextInTable(const Table& table, const Text& text, int row, int column);
    YkrStatus InsertLinkInTable(const Table& table, const Link& link, int row, int column);
    /// @}

    /// @name Vector graphics
    /// @{
    YkrStatus DrawLine(const GraphicLine& line);
    YkrStatus DrawArc(const GraphicArc& arc);
    YkrStatus DrawBezierCurve(const GraphicBezierCurve& curve);
    YkrStatus DrawRectangle(const GraphicRectangle& rectangle);
    YkrStatus DrawCompositePath(const GraphicCompositePath& path);
    /// @}

    /// @name Form fields, by name
    /// @{
    YkrStatus FieldTextSetValue(const UTF8String& name, const UTF8String& value);
    YkrStatus FieldButtonSetLabel(const UTF8String& name, const UTF8String& label);
    YkrStatus FieldButtonSetIcon(const UTF8String& name, const Image& icon);
    YkrStatus FieldListAddItem(const UTF8String& name, const UTF8String& first, const UTF8String& second);
    YkrStatus FieldSetVisibility(const UTF8String& name, signed char visibility);
    YkrStatus FieldSetActionJavascriptFromString(const UTF8String& name, const UTF8String& script);
    YkrStatus FieldSetActionJavascript(const UTF8String& name, YkrPDFEEventActionType event, const UTF8String& script);
    /// @}

    /// @name Placing committed widgets
    /// @{
    YkrStatus InsertButton(const Button& button, const Rect& position);
    YkrStatus InsertCheckBox(const CheckBox& checkBox, const Rect& position);
    YkrStatus InsertRadioButton(const RadioButton& radioButton, const Rect& position);
    YkrStatus InsertListBox(const ListBox& listBox, const Rect& position);
    YkrStatus InsertDropDownList(const DropDownList& dropDownList, const Rect& position);
    YkrStatus InsertTextField(const TextField& textField, const Rect& position);
    YkrStatus InsertDigitalSignature(const DigitalSignature& digitalSignature, const Rect& position);
    YkrStatus InsertScrollTable(const ScrollTable& table, int x, int y);
    YkrStatus InsertScrollTableInLayer(const ScrollTable& table, int x, int y, const Layer& layer);
    YkrStatus InsertButtonInTable(const Table& table, const Button& button, int row, int column);
    YkrStatus InsertTextFieldInTable(const Table& table, const TextField& textField, int row, int column);
    /// @}

    /// @name 3D content, committed
    /// @{
    YkrStatus Insert3DAnnot(const Annot3D& annotation, const Rect& position);
    YkrStatus FieldSet3DAnnot(const UTF8String& name, const Annot3D& annotation);
    YkrStatus AnnotSetActionJavascript(const Annot3D& annotation, YkrPDFEEventActionType event,
                                       const UTF8String& script);
    YkrStatus Insert3DViewCarousel(const ViewCarousel& carousel);
    /// @}

    /// The SDK writes the handle into the cell of `filter`, which registers nothing.
    YkrStatus GetDataFilterFromDropDownListField(const UTF8String& name, DataFilter& filter) const;
    /// On success `field` is fetched, and keeps the outcome of that as its own status.
    YkrStatus GetField(const UTF8String& name, Field& field) const;
    /// On failure `fields` stays as it was.
    YkrStatus GetFields(FieldArray& fields) const;
};

} // namespace Ykr::PDF
