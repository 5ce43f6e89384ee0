#pragma once

#include <Ykr/Sdk/Root.h>

// clang-format off
#define YKR_ROOT_ENTRY_POINTS(X) \
    X(YkrRootBaseGet, YkrGet<YkrRootBaseData>) \
    X(YkrRootBaseSet, YkrSet<YkrRootBaseData>) \
    X(YkrRootBaseAttributeRemoveAll, YkrStatus(YkrHandle entity)) \
    X(YkrRootBaseAttributeRemove, YkrStatus(YkrHandle entity, const char* title)) \
    X(YkrRootBaseAttributeRemoveAt, YkrStatus(YkrHandle entity, std::uint32_t index)) \
    X(YkrRootBaseAttributeAppend, YkrStatus(YkrHandle entity, std::uint32_t count, const YkrHandle* attributes)) \
    X(YkrRootBaseAttributeAdd, YkrStatus(YkrHandle entity, const char* title, const char* value)) \
    X(YkrRootBaseWithGraphicsGet, YkrGet<YkrRootBaseWithGraphicsData>) \
    X(YkrRootBaseWithGraphicsSet, YkrSet<YkrRootBaseWithGraphicsData>) \
    X(YkrRootBaseAnimationLibraryGet, YkrUnknownPrototype) \
    X(YkrRootBaseAnimationLibrarySet, YkrUnknownPrototype)
// clang-format on

YKR_ROOT_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
