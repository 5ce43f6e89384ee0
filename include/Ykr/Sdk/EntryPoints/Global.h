#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Font.h>
#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Root.h>

/// Fills the structure with a row of a global table.
template <class Data> using YkrGetRow = YkrStatus(std::uint32_t index, Data* data);
/// Enters the structure in a global table, and gives the index of its row.
template <class Data> using YkrInsertRow = YkrStatus(const Data* data, std::uint32_t* index);

// clang-format off
#define YKR_GLOBAL_ENTRY_POINTS(X) \
    X(YkrGlobalGetPointer, YkrStatus(YkrHandle* global)) \
    X(YkrGlobalGet, YkrGet<YkrGlobalData>) \
    X(YkrGlobalIsMaterialTexture, YkrStatus(std::uint32_t index, YkrBool* isTexture)) \
    X(YkrGlobalGetFillPatternType, YkrStatus(std::uint32_t index, YkrEEntityType* type)) \
    X(YkrGlobalGetGraphStyleData, YkrGetRow<YkrGraphStyleData>) \
    X(YkrGlobalInsertGraphStyle, YkrInsertRow<YkrGraphStyleData>) \
    X(YkrGlobalGetGraphRgbColorData, YkrGetRow<YkrGraphRgbColorData>) \
    X(YkrGlobalInsertGraphRgbColor, YkrInsertRow<YkrGraphRgbColorData>) \
    X(YkrGlobalGetGraphLinePatternData, YkrGetRow<YkrGraphLinePatternData>) \
    X(YkrGlobalInsertGraphLinePattern, YkrInsertRow<YkrGraphLinePatternData>) \
    X(YkrGlobalGetGraphMaterialData, YkrGetRow<YkrGraphMaterialData>) \
    X(YkrGlobalInsertGraphMaterial, YkrInsertRow<YkrGraphMaterialData>) \
    X(YkrGlobalGetGraphPictureData, YkrGetRow<YkrGraphPictureData>) \
    X(YkrGlobalInsertGraphPicture, YkrInsertRow<YkrGraphPictureData>) \
    X(YkrGlobalGetGraphDottingPatternData, YkrGetRow<YkrGraphDottingPatternData>) \
    X(YkrGlobalInsertGraphDottingPattern, YkrInsertRow<YkrGraphDottingPatternData>) \
    X(YkrGlobalGetGraphHatchingPatternData, YkrGetRow<YkrGraphHatchingPatternData>) \
    X(YkrGlobalInsertGraphHatchingPattern, YkrInsertRow<YkrGraphHatchingPatternData>) \
    X(YkrGlobalGetGraphSolidPatternData, YkrGetRow<YkrGraphSolidPatternData>) \
    X(YkrGlobalInsertGraphSolidPattern, YkrInsertRow<YkrGraphSolidPatternData>) \
    X(YkrGlobalGetGraphVPicturePatternData, YkrGetRow<YkrGraphVPicturePatternData>) \
    X(YkrGlobalInsertGraphVPicturePattern, YkrInsertRow<YkrGraphVPicturePatternData>) \
    X(YkrGlobalFontKeyGet, YkrStatus(const YkrFontKeyData* key, YkrFontData* font)) \
    X(YkrGlobalFontTextBoxGet, YkrStatus(const YkrFontKeyData* key, const char* text, double* first, double* second)) \
    X(YkrGlobalFontTextBoxAndScaleGet, \
      YkrStatus(const YkrFontKeyData* key, const char* text, double* first, double* second, double* third)) \
    X(YkrGlobalFontKeyCreate, YkrStatus(const YkrFontData* font, YkrFontKeyData* key)) \
    X(YkrGlobalFontTextTessellationGet, YkrUnknownPrototype) \
    X(YkrGlobalGetUnit, YkrStatus(std::uint32_t index, YkrHandle* unit)) \
    X(YkrGlobalGetUnitData, YkrStatus(YkrHandle unit, YkrMiscAttributeUnitData* data)) \
    X(YkrGlobalGetGraphTextureDefinitionData, YkrGetRow<YkrGraphTextureDefinitionData>) \
    X(YkrGlobalInsertGraphTextureDefinition, YkrInsertRow<YkrGraphTextureDefinitionData>) \
    X(YkrGlobalGetGraphTextureApplicationData, YkrGetRow<YkrGraphTextureApplicationData>) \
    X(YkrGlobalInsertGraphTextureApplication, YkrInsertRow<YkrGraphTextureApplicationData>) \
    X(YkrGlobalGetGraphMaterialFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphPictureFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphStyleFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalFlush, YkrUnknownPrototype) \
    X(YkrGlobalConvertPictureData, YkrUnknownPrototype)
// clang-format on

YKR_GLOBAL_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
