#pragma once

#include <Ykr/Sdk/HLR.h>

// clang-format off
#define YKR_HLR_ENTRY_POINTS(X) \
    X(YkrHLRRepresentationItemGet, YkrGet<YkrHLRRepresentationItemData>)
// clang-format on

YKR_HLR_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
