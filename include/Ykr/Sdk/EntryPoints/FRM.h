#pragma once

#include <Ykr/Sdk/FRM.h>

// clang-format off
#define YKR_FRM_ENTRY_POINTS(X) \
    X(YkrFRMFeatureTreeGet, YkrGet<YkrFRMFeatureTreeData>) \
    X(YkrFRMParameterGet, YkrGet<YkrFRMParameterData>) \
    X(YkrFRMStringDataGet, YkrGet<YkrFRMStringData>) \
    X(YkrFRMDoubleDataGet, YkrGet<YkrFRMDoubleData>) \
    X(YkrFRMIntegerDataGet, YkrGet<YkrFRMIntegerData>) \
    X(YkrFRMEnumDataGet, YkrStatus(YkrHandle feature, std::int32_t* value, char** text)) \
    X(YkrFRMFeatureLinkedItemGet, YkrGet<YkrFRMFeatureLinkedItemData>) \
    X(YkrFRMFeatureGet, YkrGet<YkrFRMFeatureData>) \
    X(YkrFRMFeatureGetTypeAsString, YkrStatus(YkrHandle feature, char** text)) \
    X(YkrFRMGetSpecificNodes, \
      YkrStatus(YkrHandle tree, EYkrFRMEnumValue_CadType cadType, std::uint32_t* count, YkrHandle** nodes)) \
    X(YkrFRMFeatureGeomEntitiesExtract, YkrGet<YkrFRMFeatureGeomEntitiesData>) \
    X(YkrFRMFeatureValidation, YkrUnknownPrototype)
// clang-format on

YKR_FRM_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
