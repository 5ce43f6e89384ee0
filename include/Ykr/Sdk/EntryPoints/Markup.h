#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_MARKUP_ENTRY_POINTS(X) \
    X(YkrMarkupDefinitionGet, YkrUnknownPrototype) \
    X(YkrMarkupPositionIsScreenLocation, YkrUnknownPrototype) \
    X(YkrMarkupDimensionGet, YkrUnknownPrototype) \
    X(YkrMarkupRoughnessGet, YkrUnknownPrototype) \
    X(YkrMarkupBalloonGet, YkrUnknownPrototype) \
    X(YkrMarkupFastenerGet, YkrUnknownPrototype) \
    X(YkrMarkupLocatorGet, YkrUnknownPrototype) \
    X(YkrMarkupMeasurementPointGet, YkrUnknownPrototype) \
    X(YkrMarkupTextGet, YkrUnknownPrototype) \
    X(YkrMarkupCoordinateGet, YkrUnknownPrototype) \
    X(YkrMarkupRichTextGet, YkrUnknownPrototype) \
    X(YkrMarkupDatumGet, YkrUnknownPrototype) \
    X(YkrMarkupGDTGet, YkrUnknownPrototype) \
    X(YkrMarkupSpotWeldingGet, YkrUnknownPrototype) \
    X(YkrMarkupLineWeldingGet, YkrUnknownPrototype) \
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
