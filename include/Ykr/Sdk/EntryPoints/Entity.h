#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_ENTITY_ENTRY_POINTS(X) \
    X(YkrEntityGetType, YkrStatus(YkrHandle entity, YkrEEntityType* type)) \
    X(YkrEntityIsBaseWithGraphicsType, YkrBool(YkrHandle entity)) \
    X(YkrEntityIsBaseType, YkrBool(YkrHandle entity)) \
    X(YkrEntityDelete, YkrUnknownPrototype) \
    X(YkrEntityGetPDFNodeIdFromWrite, YkrUnknownPrototype) \
    X(YkrEntityGetPDFNodeIdFromRead, YkrUnknownPrototype) \
    X(YkrEntityGetPdfEntity, YkrUnknownPrototype) \
    X(YkrEntityGetPdfNameFromWrite, YkrUnknownPrototype) \
    X(YkrEntityGetPdfNameFromRead, YkrUnknownPrototype)
// clang-format on

YKR_ENTITY_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
