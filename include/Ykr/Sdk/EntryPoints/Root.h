#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_ROOT_ENTRY_POINTS(X) \
    X(YkrRootBaseGet, YkrUnknownPrototype) \
    X(YkrRootBaseSet, YkrUnknownPrototype) \
    X(YkrRootBaseAttributeRemoveAll, YkrUnknownPrototype) \
    X(YkrRootBaseAttributeRemove, YkrUnknownPrototype) \
    X(YkrRootBaseAttributeRemoveAt, YkrUnknownPrototype) \
    X(YkrRootBaseAttributeAppend, YkrUnknownPrototype) \
    X(YkrRootBaseAttributeAdd, YkrUnknownPrototype) \
    X(YkrRootBaseWithGraphicsGet, YkrUnknownPrototype) \
    X(YkrRootBaseWithGraphicsSet, YkrUnknownPrototype) \
    X(YkrRootBaseAnimationLibraryGet, YkrUnknownPrototype) \
    X(YkrRootBaseAnimationLibrarySet, YkrUnknownPrototype)
// clang-format on

YKR_ROOT_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
