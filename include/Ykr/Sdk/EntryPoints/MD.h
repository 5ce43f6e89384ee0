#pragma once

#include <Ykr/Sdk/MD.h>

// clang-format off
#define YKR_MD_ENTRY_POINTS(X) \
    X(YkrMDTextPropertiesGet, YkrGet<YkrMDTextPropertiesData>) \
    X(YkrMDDimensionValueFormatGet, YkrGet<YkrMDDimensionValueFormatData>) \
    X(YkrMDDimensionSimpleToleranceFormatGet, YkrGet<YkrMDDimensionSimpleToleranceFormatData>) \
    X(YkrMDDimensionCombinedToleranceFormatGet, YkrGet<YkrMDDimensionCombinedToleranceFormatData>) \
    X(YkrMDDimensionValueGet, YkrGet<YkrMDDimensionValueData>) \
    X(YkrMDDimensionSecondPartGet, YkrGet<YkrMDDimensionSecondPartData>) \
    X(YkrMDDimensionForeshortenedGet, YkrGet<YkrMDDimensionForeshortenedData>) \
    X(YkrMDDimensionLineSymbolGet, YkrGet<YkrMDDimensionLineSymbolData>) \
    X(YkrMDDimensionLineGet, YkrGet<YkrMDDimensionLineData>) \
    X(YkrMDDimensionFunnelGet, YkrGet<YkrMDDimensionFunnelData>) \
    X(YkrMDDimensionExtremityGet, YkrGet<YkrMDDimensionExtremityData>) \
    X(YkrMDDimensionExtentionLineGet, YkrGet<YkrMDDimensionExtentionLineData>) \
    X(YkrMDPosition3DGet, YkrGet<YkrMDPosition3DData>) \
    X(YkrMDPosition2DGet, YkrGet<YkrMDPosition2DData>) \
    X(YkrMDPositionReferenceGet, YkrGet<YkrMDPositionReferenceData>) \
    X(YkrMDLeaderSymbolGet, YkrGet<YkrMDLeaderSymbolData>) \
    X(YkrMDMarkupLeaderStubGet, YkrGet<YkrMDMarkupLeaderStubData>) \
    X(YkrMDLeaderDefinitionGet, YkrGet<YkrMDLeaderDefinitionData>) \
    X(YkrMDTextPositionGet, YkrGet<YkrMDTextPositionData>) \
    X(YkrMDFCFDraftingRowGet, YkrGet<YkrMDFCFDraftingRowData>) \
    X(YkrMDFCValueGet, YkrGet<YkrMDFCValueData>) \
    X(YkrMDFCTolerancePerUnitGet, YkrGet<YkrMDFCTolerancePerUnitData>) \
    X(YkrMDFCProjectedZoneGet, YkrGet<YkrMDFCProjectedZoneData>) \
    X(YkrMDFCFToleranceValueGet, YkrGet<YkrMDFCFToleranceValueData>) \
    X(YkrMDFCFRowDatumGet, YkrGet<YkrMDFCFRowDatumData>) \
    X(YkrMDFCFDrawingRowGet, YkrGet<YkrMDFCFDrawingRowData>) \
    X(YkrMDFCFSemanticRowGet, YkrGet<YkrMDFCFDrawingRowData>) \
    X(YkrMDFCFIndicatorGet, YkrGet<YkrMDFCFIndicatorData>) \
    X(YkrMDFeatureControlFrameGet, YkrGet<YkrMDFeatureControlFrameData>) \
    X(YkrMDSemanticFeatureControlFrameGet, YkrGet<YkrMDFeatureControlFrameData>) \
    X(YkrMDToleranceSizeGet, YkrGet<YkrMDToleranceSizeData>) \
    X(YkrMDToleranceSizeValueGet, YkrGet<YkrMDToleranceSizeValueData>) \
    X(YkrMDLeaderDefinitionSet, YkrUnknownPrototype) \
    X(YkrMDFCFRowDatumCreate, YkrUnknownPrototype) \
    X(YkrMDFCFDrawingRowCreate, YkrUnknownPrototype) \
    X(YkrMDFeatureControlFrameCreate, YkrUnknownPrototype) \
    X(YkrMDFCValueCreate, YkrUnknownPrototype) \
    X(YkrMDFCTolerancePerUnitCreate, YkrUnknownPrototype) \
    X(YkrMDFCProjectedZoneCreate, YkrUnknownPrototype) \
    X(YkrMDFCFToleranceValueCreate, YkrUnknownPrototype) \
    X(YkrMDDimensionSimpleToleranceFormatCreate, YkrUnknownPrototype) \
    X(YkrMDDimensionCombinedToleranceFormatCreate, YkrUnknownPrototype) \
    X(YkrMDDimensionValueCreate, YkrUnknownPrototype) \
    X(YkrMDDimensionValueFormatCreate, YkrUnknownPrototype)
// clang-format on

YKR_MD_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
