#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_ENTITY_ENTRY_POINTS(X) \
    X(YkrEntityGetType, YkrStatus(YkrHandle entity, YkrEEntityType* type)) \
    X(YkrEntityIsBaseWithGraphicsType, YkrBool(YkrHandle entity)) \
    X(YkrEntityIsBaseType, YkrBool(YkrHandle entity)) \
    X(YkrEntityDelete, YkrUnknownPrototype) \
    X(YkrEntityGetPDFNodeIdFromWrite, YkrStatus(YkrHandle entity, YkrHandle other, YkrHandle helper, char** nodeId)) \
    X(YkrEntityGetPDFNodeIdFromRead, YkrStatus(YkrHandle entity, YkrHandle other, YkrHandle helper, char** nodeId)) \
    X(YkrEntityGetPdfEntity, YkrUnknownPrototype) \
    X(YkrEntityGetPdfNameFromWrite, YkrUnknownPrototype) \
    X(YkrEntityGetPdfNameFromRead, YkrUnknownPrototype)
// clang-format on

YKR_ENTITY_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
