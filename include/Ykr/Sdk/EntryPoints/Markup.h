#pragma once

#include <Ykr/Sdk/MD.h>
#include <Ykr/Sdk/Markup.h>

// clang-format off
#define YKR_MARKUP_ENTRY_POINTS(X) \
    X(YkrMarkupDefinitionGet, YkrGet<YkrMarkupDefinitionData>) \
    X(YkrMarkupPositionIsScreenLocation, YkrStatus(YkrHandle markup, YkrBool* isScreenLocation, YkrMDPosition2DData* position, YkrVector2dData* offset)) \
    X(YkrMarkupDimensionGet, YkrGet<YkrMarkupDimensionData>) \
    X(YkrMarkupRoughnessGet, YkrGet<YkrMarkupRoughnessData>) \
    X(YkrMarkupBalloonGet, YkrGet<YkrMarkupBalloonData>) \
    X(YkrMarkupFastenerGet, YkrGet<YkrMarkupFastenerData>) \
    X(YkrMarkupLocatorGet, YkrGet<YkrMarkupLocatorData>) \
    X(YkrMarkupMeasurementPointGet, YkrGet<YkrMarkupMeasurementPointData>) \
    X(YkrMarkupTextGet, YkrGet<YkrMarkupTextData>) \
    X(YkrMarkupCoordinateGet, YkrGet<YkrMarkupCoordinateData>) \
    X(YkrMarkupRichTextGet, YkrGet<YkrMarkupRichTextData>) \
    X(YkrMarkupDatumGet, YkrGet<YkrMarkupDatumData>) \
    X(YkrMarkupGDTGet, YkrGet<YkrMarkupGDTData>) \
    X(YkrMarkupSpotWeldingGet, YkrGet<YkrMarkupSpotWeldingData>) \
    X(YkrMarkupLineWeldingGet, YkrGet<YkrMarkupLineWeldingData>) \
    X(YkrMarkupDefinitionSet, YkrUnknownPrototype) \
    X(YkrMarkupTextSet, YkrUnknownPrototype) \
    X(YkrMarkupTextCreate, YkrUnknownPrototype) \
    X(YkrMarkupCoordinateCreate, YkrUnknownPrototype) \
    X(YkrMarkupRichTextCreate, YkrUnknownPrototype) \
    X(YkrMarkupRoughnessCreate, YkrUnknownPrototype) \
    X(YkrMarkupBalloonCreate, YkrUnknownPrototype) \
    X(YkrMarkupFastenerCreate, YkrUnknownPrototype) \
    X(YkrMarkupLocatorCreate, YkrUnknownPrototype) \
    X(YkrMarkupMeasurementPointCreate, YkrUnknownPrototype) \
    X(YkrMarkupDatumCreate, YkrUnknownPrototype) \
    X(YkrMarkupGDTCreate, YkrUnknownPrototype) \
    X(YkrMarkupDimensionCreate, YkrUnknownPrototype)
// clang-format on

YKR_MARKUP_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
