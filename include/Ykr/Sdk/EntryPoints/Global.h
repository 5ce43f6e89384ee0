#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_GLOBAL_ENTRY_POINTS(X) \
    X(YkrGlobalGetPointer, YkrUnknownPrototype) \
    X(YkrGlobalGet, YkrUnknownPrototype) \
    X(YkrGlobalIsMaterialTexture, YkrUnknownPrototype) \
    X(YkrGlobalGetFillPatternType, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphStyleData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphStyle, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphRgbColorData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphRgbColor, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphLinePatternData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphLinePattern, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphMaterialData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphMaterial, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphPictureData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphPicture, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphDottingPatternData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphDottingPattern, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphHatchingPatternData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphHatchingPattern, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphSolidPatternData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphSolidPattern, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphVPicturePatternData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphVPicturePattern, YkrUnknownPrototype) \
    X(YkrGlobalFontKeyGet, YkrUnknownPrototype) \
    X(YkrGlobalFontTextBoxGet, YkrUnknownPrototype) \
    X(YkrGlobalFontTextBoxAndScaleGet, YkrUnknownPrototype) \
    X(YkrGlobalFontKeyCreate, YkrUnknownPrototype) \
    X(YkrGlobalFontTextTessellationGet, YkrUnknownPrototype) \
    X(YkrGlobalGetUnit, YkrUnknownPrototype) \
    X(YkrGlobalGetUnitData, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphTextureDefinitionData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphTextureDefinition, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphTextureApplicationData, YkrUnknownPrototype) \
    X(YkrGlobalInsertGraphTextureApplication, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphMaterialFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphPictureFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalGetGraphStyleFromIndex, YkrUnknownPrototype) \
    X(YkrGlobalFlush, YkrUnknownPrototype) \
    X(YkrGlobalConvertPictureData, YkrUnknownPrototype)
// clang-format on

YKR_GLOBAL_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
