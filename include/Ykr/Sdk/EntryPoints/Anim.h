#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_ANIM_ENTRY_POINTS(X) \
    X(YkrAnimU3DMotionResourceGet, YkrUnknownPrototype) \
    X(YkrAnimU3DMotionResourceCreate, YkrUnknownPrototype) \
    X(YkrAnimU3DMotionInformationGet, YkrUnknownPrototype) \
    X(YkrAnimU3DMotionInformationCreate, YkrUnknownPrototype) \
    X(YkrAnimU3DAnimationModifierGet, YkrUnknownPrototype) \
    X(YkrAnimU3DAnimationModifierCreate, YkrUnknownPrototype) \
    X(YkrAnimAnimationLibraryGet, YkrUnknownPrototype) \
    X(YkrAnimAnimationLibraryCreate, YkrUnknownPrototype) \
    X(YkrAnimAnimationLibraryAdd, YkrUnknownPrototype)
// clang-format on

YKR_ANIM_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
