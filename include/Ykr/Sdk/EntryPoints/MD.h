#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_MD_ENTRY_POINTS(X) \
    X(YkrMDTextPropertiesGet, YkrUnknownPrototype) \
    X(YkrMDDimensionValueFormatGet, YkrUnknownPrototype) \
    X(YkrMDDimensionSimpleToleranceFormatGet, YkrUnknownPrototype) \
    X(YkrMDDimensionCombinedToleranceFormatGet, YkrUnknownPrototype) \
    X(YkrMDDimensionValueGet, YkrUnknownPrototype) \
    X(YkrMDDimensionSecondPartGet, YkrUnknownPrototype) \
    X(YkrMDDimensionForeshortenedGet, YkrUnknownPrototype) \
    X(YkrMDDimensionLineSymbolGet, YkrUnknownPrototype) \
    X(YkrMDDimensionLineGet, YkrUnknownPrototype) \
    X(YkrMDDimensionFunnelGet, YkrUnknownPrototype) \
    X(YkrMDDimensionExtremityGet, YkrUnknownPrototype) \
    X(YkrMDDimensionExtentionLineGet, YkrUnknownPrototype) \
    X(YkrMDPosition3DGet, YkrUnknownPrototype) \
    X(YkrMDPosition2DGet, YkrUnknownPrototype) \
    X(YkrMDPositionReferenceGet, YkrUnknownPrototype) \
    X(YkrMDLeaderSymbolGet, YkrUnknownPrototype) \
    X(YkrMDMarkupLeaderStubGet, YkrUnknownPrototype) \
    X(YkrMDLeaderDefinitionGet, YkrUnknownPrototype) \
    X(YkrMDTextPositionGet, YkrUnknownPrototype) \
    X(YkrMDFCFDraftingRowGet, YkrUnknownPrototype) \
    X(YkrMDFCValueGet, YkrUnknownPrototype) \
    X(YkrMDFCTolerancePerUnitGet, YkrUnknownPrototype) \
    X(YkrMDFCProjectedZoneGet, YkrUnknownPrototype) \
    X(YkrMDFCFToleranceValueGet, YkrUnknownPrototype) \
    X(YkrMDFCFRowDatumGet, YkrUnknownPrototype) \
    X(YkrMDFCFDrawingRowGet, YkrUnknownPrototype) \
    X(YkrMDFCFSemanticRowGet, YkrUnknownPrototype) \
    X(YkrMDFCFIndicatorGet, YkrUnknownPrototype) \
    X(YkrMDFeatureControlFrameGet, YkrUnknownPrototype) \
    X(YkrMDSemanticFeatureControlFrameGet, YkrUnknownPrototype) \
    X(YkrMDToleranceSizeGet, YkrUnknownPrototype) \
    X(YkrMDToleranceSizeValueGet, YkrUnknownPrototype) \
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
