/*
 * Holds the records from which PDF form fields, widgets, tables and actions are described to the
 * SDK. The kinds of widget derive from one common block and add their fields behind it; their
 * overloads visit the block first through VisitWidgetBuffers and then their own texts. Scroll
 * tables refer to a text field record for the format of their cells, and data tables are also used
 * by the 3D view tables. Actions refer to their 3D annotation by handle. As elsewhere in these
 * headers, a record has either a VisitBuffers overload or a YkrIsPlain specialization.
 */
#pragma once

// The structures of PDF forms: fields, widgets, the data tables that they show, and actions.

#include <Ykr/Sdk/PDF.h>

enum YkrPDFEColumnType : std::int32_t {};
enum YkrPDFEFieldType : std::int32_t {};
enum YkrPDFEFormField : std::int32_t {};
enum YkrPDFELayoutTextIcon : std::int32_t {};
enum YkrPDFELineStyleBorder : std::int32_t {};
enum YkrPDFERenderingStyle : std::int32_t {};
enum YkrPDFETextAlignment : std::int32_t {};
enum YkrPDFETextOrientation : std::int32_t {};
enum YkrPDFEThicknessBorder : std::int32_t {};
enum YkrPDFEWidgetTargetBehaviour : std::int32_t {};
enum YkrPDFEWidgetType : std::int32_t {};

struct YkrPDFFieldData {
    std::uint16_t StructSize = sizeof(YkrPDFFieldData);
    // The name is stored in the record itself and has a fixed capacity, so a longer one has to be
    // cut or refused before it is copied here. It ends at byte 1026, and two bytes of padding
    // bring the rectangle to 1028.
    char Name[1024]{};
    YkrPDFRectData RectPosition;
    YkrPDFEFieldType Type{};
};
static_assert(sizeof(YkrPDFFieldData) == 1052 && offsetof(YkrPDFFieldData, RectPosition) == 1028);
template <class Visitor> void VisitBuffers(YkrPDFFieldData& data, Visitor& visit) {
    // The name array needs no buffer of its own, so the record is passed as a whole; the rectangle
    // is then reported separately because it is a structure with its own description.
    visit.ByFields(data);
    visit.Embedded(data.RectPosition);
}

/// The 164 bytes that the structure of every kind of widget begins with.
///
/// As a member it would be padded to 168 bytes. As a base with a constructor of its own it is not, so the fields of
/// each kind follow at 164, where the SDK expects them.
struct YkrPDFWidgetBlock {
    // The block cannot know how large the complete widget is, so each kind passes its own sizeof.
    // As there is no default constructor, a new kind that forgets to do so does not compile.
    constexpr explicit YkrPDFWidgetBlock(std::uint16_t size) : StructSize(size) {}

    std::uint16_t StructSize;
    char* Name{};
    char* Tooltip{};
    YkrPDFEFormField FormField{};
    YkrPDFETextOrientation TextOrientation{};
    YkrBool IsReadOnly{};
    YkrBool IsRequired{};
    YkrBool IsLocked{};
    YkrBool HasBorder{};
    YkrPDFRgbColorData BorderColor;
    YkrPDFEThicknessBorder ThicknessBorder{};
    YkrPDFELineStyleBorder LineStyleBorder{};
    YkrBool HasFillColor{};
    YkrPDFRgbColorData FillColor;
    // Starts from YkrPDFUnsetColor. The border and fill colours start from the structure's
    // defaults instead and have the flags HasBorder and HasFillColor beside them, which this
    // colour lacks.
    YkrPDFRgbColorData TextColor = YkrPDFUnsetColor;
    char* FontName{};
    std::int32_t FontSize{};
};
// FontSize ends at 164, while the alignment of the pointers rounds the size of the block itself up
// to 168. The first field of a derived kind has to land in that gap of 4 bytes.
static_assert(offsetof(YkrPDFWidgetBlock, BorderColor) == 40 && offsetof(YkrPDFWidgetBlock, FillColor) == 88 &&
              offsetof(YkrPDFWidgetBlock, FontSize) == 160);

/// Not named VisitBuffers, so that a kind which lacks its own description does not compile.
template <class Visitor> void VisitWidgetBuffers(YkrPDFWidgetBlock& widget, Visitor& visit) {
    visit.Embedded(widget.BorderColor, widget.FillColor, widget.TextColor);
    visit.Texts(widget.Name, widget.Tooltip, widget.FontName);
}

// The layout of derived structures is fixed by the platform's ABI, and both compilers give their offsets.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

struct YkrPDFButtonData : YkrPDFWidgetBlock {
    // Passes 192, the size of the whole button, and not the 168 of the block. Inside a constructor
    // the class counts as complete, so sizeof is allowed here.
    constexpr YkrPDFButtonData() : YkrPDFWidgetBlock(sizeof(YkrPDFButtonData)) {}

    YkrPDFELayoutTextIcon LayoutTextIcon{};
    YkrPDFELinkHighlightMode HighlightingMode{};
    char* Label{};
    YkrHandle ImageButton{};
};
// LayoutTextIcon uses the gap at 164 and HighlightingMode follows at 168. Label needs 8-byte
// alignment and goes to 176, the image handle to 184.
static_assert(sizeof(YkrPDFButtonData) == 192 && offsetof(YkrPDFButtonData, LayoutTextIcon) == 164);
template <class Visitor> void VisitBuffers(YkrPDFButtonData& button, Visitor& visit) {
    // The button converts to a reference to its base, so the names, font and colours of the block
    // are visited in place and not in a copy. Each kind has to make this call, or those members go
    // unreported.
    VisitWidgetBuffers(button, visit);
    visit.Texts(button.Label);
}

struct YkrPDFCheckBoxData : YkrPDFWidgetBlock {
    constexpr YkrPDFCheckBoxData() : YkrPDFWidgetBlock(sizeof(YkrPDFCheckBoxData)) {}

    char* ExportValue{};
    YkrBool IsCheckedByDefault{};
};
// The pointer cannot use the gap at 164 because of its alignment, so ExportValue starts at 168 and
// the 4 bytes before it stay unused.
static_assert(sizeof(YkrPDFCheckBoxData) == 184 && offsetof(YkrPDFCheckBoxData, ExportValue) == 168);
template <class Visitor> void VisitBuffers(YkrPDFCheckBoxData& checkBox, Visitor& visit) {
    VisitWidgetBuffers(checkBox, visit);
    visit.Texts(checkBox.ExportValue);
}

struct YkrPDFRadioButtonData : YkrPDFWidgetBlock {
    constexpr YkrPDFRadioButtonData() : YkrPDFWidgetBlock(sizeof(YkrPDFRadioButtonData)) {}

    char* ExportValue{};
    YkrBool IsCheckedByDefault{};
    YkrBool RadiosInUnison{};
};
static_assert(sizeof(YkrPDFRadioButtonData) == 184 && offsetof(YkrPDFRadioButtonData, ExportValue) == 168);
template <class Visitor> void VisitBuffers(YkrPDFRadioButtonData& radioButton, Visitor& visit) {
    VisitWidgetBuffers(radioButton, visit);
    visit.Texts(radioButton.ExportValue);
}

struct YkrPDFListBoxData : YkrPDFWidgetBlock {
    constexpr YkrPDFListBoxData() : YkrPDFWidgetBlock(sizeof(YkrPDFListBoxData)) {}

    YkrBool MultipleSelection{};
};
// The single flag fits into the gap, so a list box is no larger than the bare block.
static_assert(sizeof(YkrPDFListBoxData) == 168 && offsetof(YkrPDFListBoxData, MultipleSelection) == 164);
template <class Visitor> void VisitBuffers(YkrPDFListBoxData& listBox, Visitor& visit) {
    VisitWidgetBuffers(listBox, visit);
}

struct YkrPDFDropDownListData : YkrPDFWidgetBlock {
    constexpr YkrPDFDropDownListData() : YkrPDFWidgetBlock(sizeof(YkrPDFDropDownListData)) {}

    YkrBool AllowUserToEnterCustomText{};
    YkrBool CheckSpelling{};
    YkrBool CommitImmediate{};
};
static_assert(sizeof(YkrPDFDropDownListData) == 168 &&
              offsetof(YkrPDFDropDownListData, AllowUserToEnterCustomText) == 164);
template <class Visitor> void VisitBuffers(YkrPDFDropDownListData& dropDownList, Visitor& visit) {
    VisitWidgetBuffers(dropDownList, visit);
}

struct YkrPDFTextFieldData : YkrPDFWidgetBlock {
    constexpr YkrPDFTextFieldData() : YkrPDFWidgetBlock(sizeof(YkrPDFTextFieldData)) {}

    YkrPDFETextAlignment TextAlignment{};
    char* DefaultValue{};
    YkrBool CheckSpelling{};
    YkrBool IsMultiline{};
    YkrBool DoNotScroll{};
    YkrBool AllowRichText{};
    char* RichTextValue{};
};
static_assert(sizeof(YkrPDFTextFieldData) == 192 && offsetof(YkrPDFTextFieldData, TextAlignment) == 164);
template <class Visitor> void VisitBuffers(YkrPDFTextFieldData& textField, Visitor& visit) {
    VisitWidgetBuffers(textField, visit);
    visit.Texts(textField.DefaultValue, textField.RichTextValue);
}

struct YkrPDFDigitalSignatureData : YkrPDFWidgetBlock {
    constexpr YkrPDFDigitalSignatureData() : YkrPDFWidgetBlock(sizeof(YkrPDFDigitalSignatureData)) {}
};
// This kind adds no fields, which leaves it at the padded size of the block. It is still a type of
// its own, with its own overload.
static_assert(sizeof(YkrPDFDigitalSignatureData) == 168);
template <class Visitor> void VisitBuffers(YkrPDFDigitalSignatureData& digitalSignature, Visitor& visit) {
    VisitWidgetBuffers(digitalSignature, visit);
}

#pragma GCC diagnostic pop

struct YkrPDFScrollTableData {
    std::uint16_t StructSize = sizeof(YkrPDFScrollTableData);
    std::int32_t GridNbRows{};
    std::int32_t GridNbCols{};
    std::int32_t GridHeightCells{};
    std::int32_t* GridWidthCells{};
    std::int32_t SliderWidth{};
    YkrPDFTextFieldData* CellFormat{};
    YkrPDFRgbColorData* HighlightColor{};
    YkrPDFEColumnType* ColumnTypes{};
};
static_assert(sizeof(YkrPDFScrollTableData) == 56);
template <class Visitor> void VisitBuffers(YkrPDFScrollTableData& table, Visitor& visit) {
    // Both arrays have one entry per column: 4 columns need 4 widths and 4 column types. The
    // number of rows sizes neither of them, and the height is one value for all cells.
    visit.Arrays(table.GridNbCols, table.GridWidthCells, table.ColumnTypes);
    visit.Optional(table.CellFormat, table.HighlightColor);
}

struct YkrPDFDataTableData {
    std::uint16_t StructSize = sizeof(YkrPDFDataTableData);
    std::uint32_t NbRows{};
    std::uint32_t NbCols{};
    char** Cells{}; ///< Row by row; a null cell has no text.
};
static_assert(sizeof(YkrPDFDataTableData) == 24);
template <class Visitor> void VisitBuffers(YkrPDFDataTableData& table, Visitor& visit) {
    // The table is one flat array of NbRows times NbCols texts, and the cell at row r and column c
    // has the index r * NbCols + c. With 2 rows and 3 columns there are 6 cells, and row 1, column
    // 2 is the last one at index 5.
    visit.Grids(table.NbRows, table.NbCols, table.Cells);
}

struct YkrPDFActionLaunchURLData {
    std::uint16_t StructSize = sizeof(YkrPDFActionLaunchURLData);
    char* URL{};
};
static_assert(sizeof(YkrPDFActionLaunchURLData) == 16);
template <class Visitor> void VisitBuffers(YkrPDFActionLaunchURLData& action, Visitor& visit) {
    visit.Texts(action.URL);
}

struct YkrPDFActionPauseAnimationData {
    std::uint16_t StructSize = sizeof(YkrPDFActionPauseAnimationData);
    YkrHandle Annot3D{};
};
static_assert(sizeof(YkrPDFActionPauseAnimationData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrPDFActionPauseAnimationData> = true;

struct YkrPDFActionResumeAnimationData {
    std::uint16_t StructSize = sizeof(YkrPDFActionResumeAnimationData);
    YkrHandle Annot3D{};
};
static_assert(sizeof(YkrPDFActionResumeAnimationData) == 16);
// The layout equals that of the pause action, but the types are separate, so one action cannot be
// passed for the other by mistake.
template <> inline constexpr bool YkrIsPlain<YkrPDFActionResumeAnimationData> = true;

struct YkrPDFActionSetRenderingStyleData {
    std::uint16_t StructSize = sizeof(YkrPDFActionSetRenderingStyleData);
    YkrHandle Annot3D{};
    YkrPDFERenderingStyle RenderingStyle{};
};
static_assert(sizeof(YkrPDFActionSetRenderingStyleData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrPDFActionSetRenderingStyleData> = true;

struct YkrPDFActionSetViewData {
    std::uint16_t StructSize = sizeof(YkrPDFActionSetViewData);
    YkrHandle Annot3D{};
    char* ViewName{};
    std::uint32_t ViewIndex{};
    YkrBool Animate{};
};
static_assert(sizeof(YkrPDFActionSetViewData) == 32);
template <class Visitor> void VisitBuffers(YkrPDFActionSetViewData& action, Visitor& visit) {
    // Only the name is a buffer. The annotation is a handle, and the index and the flag are values
    // that travel with the record.
    visit.Texts(action.ViewName);
}

struct YkrPDFActionStartAnimationData {
    std::uint16_t StructSize = sizeof(YkrPDFActionStartAnimationData);
    YkrHandle Annot3D{};
    char* AnimName{};
    std::int32_t AnimIndex{};
    YkrBool IsNativeAnimation{};
    double StartTime{};
    double EndTime{};
};
static_assert(sizeof(YkrPDFActionStartAnimationData) == 48);
template <class Visitor> void VisitBuffers(YkrPDFActionStartAnimationData& action, Visitor& visit) {
    visit.Texts(action.AnimName);
}
