#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_RW_ENTRY_POINTS(X) \
    X(YkrRWParamsPrcReadHelperFree, YkrUnknownPrototype) \
    X(YkrRWParamsPrcWriteHelperFree, YkrUnknownPrototype)
// clang-format on

YKR_RW_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
