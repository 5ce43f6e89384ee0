#pragma once

#include <Ykr/Sdk/Root.h>

// clang-format off
#define YKR_GRAPHICS_ENTRY_POINTS(X) \
    X(YkrGraphicsGet, YkrGet<YkrGraphicsData>) \
    X(YkrGraphicsCreate, YkrCreate<YkrGraphicsData>) \
    X(YkrGraphicsDelete, YkrUnknownPrototype)
// clang-format on

YKR_GRAPHICS_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
