#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_HLR_ENTRY_POINTS(X) \
    X(YkrHLRRepresentationItemGet, YkrUnknownPrototype)
// clang-format on

YKR_HLR_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
