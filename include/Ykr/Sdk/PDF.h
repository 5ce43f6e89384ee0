/*
 * Describes PDF documents, pages and the texts, images, links, tables and layers placed on them,
 * as fixed-layout records. Strings are raw pointers that start null, and VisitBuffers passes them
 * to the visitor's Texts. Colours are embedded by value, and in texts and links they begin in a
 * special unset state marked by their size field.
 */
#pragma once

// PDF documents, their pages and the static content of a page.

#include <Ykr/Sdk/Core.h>

enum YkrPDFEEncryptContent : std::int32_t {};
enum YkrPDFEEventActionType : std::int32_t {};
enum YkrPDFEImageFormat : std::int32_t {};
enum YkrPDFELanguage : std::int32_t {};
enum YkrPDFELinkHighlightMode : std::int32_t {};
enum YkrPDFEPageOrientation : std::int32_t {};
enum YkrPDFEPageSize : std::int32_t {};

struct YkrPDFRectData {
    std::uint16_t StructSize = sizeof(YkrPDFRectData);
    std::int32_t Left{};
    std::int32_t Bottom{};
    std::int32_t Right{};
    std::int32_t Top{};
};
// The four 32-bit sides follow the size field after 2 bytes of padding: 4 + 4 * 4 = 20. The
// version with doubles below needs 6 bytes of padding and comes to 40, so the two cannot be
// exchanged by a cast.
static_assert(sizeof(YkrPDFRectData) == 20);
template <> inline constexpr bool YkrIsPlain<YkrPDFRectData> = true;

struct YkrPDFRectDData {
    std::uint16_t StructSize = sizeof(YkrPDFRectDData);
    double Left{};
    double Bottom{};
    double Right{};
    double Top{};
};
static_assert(sizeof(YkrPDFRectDData) == 40);
template <> inline constexpr bool YkrIsPlain<YkrPDFRectDData> = true;

struct YkrPDFRgbColorData {
    std::uint16_t StructSize = sizeof(YkrPDFRgbColorData);
    double Red{};
    double Green{};
    double Blue{};
};
static_assert(sizeof(YkrPDFRgbColorData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrPDFRgbColorData> = true;

/// What texts, links and widgets start with: black, with a size field that stays 0 until a colour is set.
inline constexpr YkrPDFRgbColorData YkrPDFUnsetColor{0};

struct YkrPDFDocumentInformationData {
    std::uint16_t StructSize = sizeof(YkrPDFDocumentInformationData);
    char* Title{};
    char* Author{};
    char* Subject{};
    char* Creator{};
};
static_assert(sizeof(YkrPDFDocumentInformationData) == 40);
template <class Visitor> void VisitBuffers(YkrPDFDocumentInformationData& information, Visitor& visit) {
    visit.Texts(information.Title, information.Author, information.Subject, information.Creator);
}

struct YkrPDFPageData2 {
    std::uint16_t StructSize = sizeof(YkrPDFPageData2);
    YkrPDFEPageSize PageSize{};
    YkrPDFEPageOrientation PageOrientation{};
    std::int32_t PageWidth{};
    std::int32_t PageHeight{};
};
static_assert(sizeof(YkrPDFPageData2) == 20);
template <> inline constexpr bool YkrIsPlain<YkrPDFPageData2> = true;

struct YkrPDFTextDataEx {
    std::uint16_t StructSize = sizeof(YkrPDFTextDataEx);
    char* Text{};
    char* FontName{};
    char* EncodingName{};
    YkrPDFELanguage Language{};
    std::int32_t FontSize{};
    // Setting only Red, Green or Blue leaves the size at 0, and the colour still counts as unset.
    // Assign a whole YkrPDFRgbColorData, whose size field starts at 32.
    YkrPDFRgbColorData Color = YkrPDFUnsetColor;
    YkrBool EmbedFontInPDF{};
};
static_assert(sizeof(YkrPDFTextDataEx) == 80 && offsetof(YkrPDFTextDataEx, Color) == 40);
template <class Visitor> void VisitBuffers(YkrPDFTextDataEx& text, Visitor& visit) {
    // The colour lies inside the structure and has a size field of its own, so it is passed as an
    // embedded structure, apart from the strings.
    visit.Embedded(text.Color);
    visit.Texts(text.Text, text.FontName, text.EncodingName);
}

struct YkrPDFImageData {
    std::uint16_t StructSize = sizeof(YkrPDFImageData);
    char* FileName{};
    std::int32_t Width{};
    std::int32_t Height{};
    YkrPDFEImageFormat Format{};
};
static_assert(sizeof(YkrPDFImageData) == 32);
template <class Visitor> void VisitBuffers(YkrPDFImageData& image, Visitor& visit) { visit.Texts(image.FileName); }

struct YkrPDFLinkData {
    std::uint16_t StructSize = sizeof(YkrPDFLinkData);
    std::int32_t BorderWidth{};
    YkrPDFRgbColorData Color = YkrPDFUnsetColor;
    YkrPDFELinkHighlightMode HighlightingMode{};
    char* JavascriptString{};
};
// The border width fits at offset 4, and the 32 bytes of colour run from 8 to 40, where the mode
// begins. The string pointer follows at 48 after 4 bytes of padding.
static_assert(sizeof(YkrPDFLinkData) == 56 && offsetof(YkrPDFLinkData, HighlightingMode) == 40);
template <class Visitor> void VisitBuffers(YkrPDFLinkData& link, Visitor& visit) {
    visit.Embedded(link.Color);
    visit.Texts(link.JavascriptString);
}

struct YkrPDFTableData {
    std::uint16_t StructSize = sizeof(YkrPDFTableData);
    char* HtmlTable{};
    char* HtmlStyle{};
};
static_assert(sizeof(YkrPDFTableData) == 24);
template <class Visitor> void VisitBuffers(YkrPDFTableData& table, Visitor& visit) {
    visit.Texts(table.HtmlTable, table.HtmlStyle);
}

struct YkrPDFLayerData {
    std::uint16_t StructSize = sizeof(YkrPDFLayerData);
    char* Name{};
    // A new layer starts hidden, because the flag starts as false; set it for a layer that should
    // be seen.
    YkrBool IsVisible{};
};
static_assert(sizeof(YkrPDFLayerData) == 24);
template <class Visitor> void VisitBuffers(YkrPDFLayerData& layer, Visitor& visit) { visit.Texts(layer.Name); }
