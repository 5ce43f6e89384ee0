#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_GRAPHICS_ENTRY_POINTS(X) \
    X(YkrGraphicsGet, YkrUnknownPrototype) \
    X(YkrGraphicsCreate, YkrUnknownPrototype) \
    X(YkrGraphicsDelete, YkrUnknownPrototype)
// clang-format on

YKR_GRAPHICS_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
