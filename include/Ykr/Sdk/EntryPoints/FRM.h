#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_FRM_ENTRY_POINTS(X) \
    X(YkrFRMFeatureTreeGet, YkrUnknownPrototype) \
    X(YkrFRMParameterGet, YkrUnknownPrototype) \
    X(YkrFRMStringDataGet, YkrUnknownPrototype) \
    X(YkrFRMDoubleDataGet, YkrUnknownPrototype) \
    X(YkrFRMIntegerDataGet, YkrUnknownPrototype) \
    X(YkrFRMEnumDataGet, YkrUnknownPrototype) \
    X(YkrFRMFeatureLinkedItemGet, YkrUnknownPrototype) \
    X(YkrFRMFeatureGet, YkrUnknownPrototype) \
    X(YkrFRMFeatureGetTypeAsString, YkrUnknownPrototype) \
    X(YkrFRMGetSpecificNodes, YkrUnknownPrototype) \
    X(YkrFRMFeatureGeomEntitiesExtract, YkrUnknownPrototype) \
    X(YkrFRMFeatureValidation, YkrUnknownPrototype)
// clang-format on

YKR_FRM_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
