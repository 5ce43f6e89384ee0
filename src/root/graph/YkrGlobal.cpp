#include <Ykr/Global.h>

#include <Ykr/Sdk/EntryPoints/Global.h>

#include "root/Bindings.h"
#include "root/GraphBindings.h"

namespace Ykr::Global {
namespace {

/// All zero if the SDK gives no answer.
YkrGlobalData FetchCounts() {
    YkrHandle global = nullptr;
    YkrGlobalData counts;
    if (Call(YkrGlobalGetPointer, &global) != YkrStatusSuccess ||
        Call(YkrGlobalGet, global, &counts) != YkrStatusSuccess)
        return {};
    return counts;
}

template <class Data, class Row> YkrStatus ReceiveRow(YkrGetRow<Data>* getRow, unsigned int index, Row& row) {
    return ReceiveData(row, [&](Data* data) { return Call(getRow, index, data); });
}

} // namespace

unsigned int GetColorsSize() { return FetchCounts().ColorsSize; }
unsigned int GetPicturesSize() { return FetchCounts().PicturesSize; }
unsigned int GetTextureDefinitionsSize() { return FetchCounts().TextureDefinitionsSize; }
unsigned int GetMaterialsSize() { return FetchCounts().MaterialsSize; }
unsigned int GetLinePatternsSize() { return FetchCounts().LinePatternsSize; }
unsigned int GetStylesSize() { return FetchCounts().StylesSize; }
unsigned int GetFillPatternsSize() { return FetchCounts().FillPatternsSize; }
unsigned int GetUnitsSize() { return FetchCounts().UnitsSize; }

YkrStatus GetRgbColor(unsigned int index, Graph::RgbColor& color) {
    return ReceiveRow(YkrGlobalGetGraphRgbColorData, index, color);
}

YkrStatus InsertRgbColor(const Graph::RgbColor& color, unsigned int& index) {
    return Call(YkrGlobalInsertGraphRgbColor, DataOf(color), &index);
}

YkrStatus GetPicture(unsigned int index, Graph::Picture& picture) {
    return ReceiveRow(YkrGlobalGetGraphPictureData, index, picture);
}

YkrStatus InsertPicture(const Graph::Picture& picture, unsigned int& index) {
    return Call(YkrGlobalInsertGraphPicture, DataOf(picture), &index);
}

YkrStatus GetTextureDefinition(unsigned int index, Graph::TextureDefinition& definition) {
    return ReceiveRow(YkrGlobalGetGraphTextureDefinitionData, index, definition);
}

YkrStatus InsertTextureDefinition(const Graph::TextureDefinition& definition, unsigned int& index) {
    return Call(YkrGlobalInsertGraphTextureDefinition, DataOf(definition), &index);
}

YkrStatus GetMaterial(unsigned int index, Graph::Material& material) {
    return ReceiveRow(YkrGlobalGetGraphMaterialData, index, material);
}

YkrStatus InsertMaterial(const Graph::Material& material, unsigned int& index) {
    return Call(YkrGlobalInsertGraphMaterial, DataOf(material), &index);
}

YkrStatus GetTextureApplication(unsigned int index, Graph::TextureApplication& application) {
    return ReceiveRow(YkrGlobalGetGraphTextureApplicationData, index, application);
}

YkrStatus InsertTextureApplication(const Graph::TextureApplication& application, unsigned int& index) {
    return Call(YkrGlobalInsertGraphTextureApplication, DataOf(application), &index);
}

YkrStatus GetLinePattern(unsigned int index, Graph::LinePattern& pattern) {
    return ReceiveRow(YkrGlobalGetGraphLinePatternData, index, pattern);
}

YkrStatus InsertLinePattern(const Graph::LinePattern& pattern, unsigned int& index) {
    return Call(YkrGlobalInsertGraphLinePattern, DataOf(pattern), &index);
}

YkrStatus GetStyle(unsigned int index, Graph::Style& style) {
    return ReceiveRow(YkrGlobalGetGraphStyleData, index, style);
}

YkrStatus InsertStyle(const Graph::Style& style, unsigned int& index) {
    return Call(YkrGlobalInsertGraphStyle, DataOf(style), &index);
}

YkrStatus GetDottingPattern(unsigned int index, Graph::DottingPattern& pattern) {
    return ReceiveRow(YkrGlobalGetGraphDottingPatternData, index, pattern);
}

YkrStatus InsertDottingPattern(const Graph::DottingPattern& pattern, unsigned int& index) {
    return Call(YkrGlobalInsertGraphDottingPattern, DataOf(pattern), &index);
}

YkrStatus GetHatchingPattern(unsigned int index, Graph::HatchingPattern& pattern) {
    return ReceiveRow(YkrGlobalGetGraphHatchingPatternData, index, pattern);
}

YkrStatus InsertHatchingPattern(const Graph::HatchingPattern& pattern, unsigned int& index) {
    return Call(YkrGlobalInsertGraphHatchingPattern, DataOf(pattern), &index);
}

YkrStatus GetSolidPattern(unsigned int index, Graph::SolidPattern& pattern) {
    return ReceiveRow(YkrGlobalGetGraphSolidPatternData, index, pattern);
}

YkrStatus InsertSolidPattern(const Graph::SolidPattern& pattern, unsigned int& index) {
    return Call(YkrGlobalInsertGraphSolidPattern, DataOf(pattern), &index);
}

YkrStatus GetVPicturePattern(unsigned int index, Graph::VPicturePattern& pattern) {
    return ReceiveRow(YkrGlobalGetGraphVPicturePatternData, index, pattern);
}

YkrStatus InsertVPicturePattern(const Graph::VPicturePattern& pattern, unsigned int& index) {
    return Call(YkrGlobalInsertGraphVPicturePattern, DataOf(pattern), &index);
}

bool IsMaterialTexture(unsigned int index) {
    YkrBool isTexture = 0;
    return Call(YkrGlobalIsMaterialTexture, index, &isTexture) == YkrStatusSuccess && isTexture != 0;
}

YkrStatus GetFillPatternType(unsigned int index, YkrEEntityType& type) {
    return Call(YkrGlobalGetFillPatternType, index, &type);
}

YkrStatus CreateFontKey(const Font& font, FontKey& key) {
    return Call(YkrGlobalFontKeyCreate, DataOf(font), DataOf(key));
}

YkrStatus GetFont(const FontKey& key, Font& font) {
    return ReceiveData(font, [&](YkrFontData* data) { return Call(YkrGlobalFontKeyGet, DataOf(key), data); });
}

YkrStatus GetFontTextBox(const FontKey& key, const UTF8String& text, double& first, double& second) {
    return Call(YkrGlobalFontTextBoxGet, DataOf(key), text.c_str(), &first, &second);
}

YkrStatus GetFontTextBoxAndScale(const FontKey& key, const UTF8String& text, double& first, double& second,
                                 double& third) {
    return Call(YkrGlobalFontTextBoxAndScaleGet, DataOf(key), text.c_str(), &first, &second, &third);
}

YkrStatus GetUnit(unsigned int index, Misc::AttributeUnit& unit) {
    YkrHandle handle = nullptr;
    if (const YkrStatus status = Call(YkrGlobalGetUnit, index, &handle); status != YkrStatusSuccess)
        return status;
    unit = Misc::AttributeUnit(handle);
    return ReceiveData(unit, [&](YkrMiscAttributeUnitData* data) { return Call(YkrGlobalGetUnitData, handle, data); });
}

} // namespace Ykr::Global
