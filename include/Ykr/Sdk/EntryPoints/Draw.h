#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_DRAW_ENTRY_POINTS(X) \
    X(YkrDrawInitCallbacks, YkrUnknownPrototype) \
    X(YkrDraw, YkrUnknownPrototype) \
    X(YkrDrawRepresentationItem, YkrStatus(YkrHandle item, YkrHandle attributes)) \
    X(YkrDrawMarkup, YkrStatus(YkrHandle markup, YkrHandle attributes)) \
    X(YkrDrawGetBoundingBox, YkrUnknownPrototype) \
    X(YkrDrawGetPartDefBoundingBox, YkrUnknownPrototype) \
    X(YkrDrawGetRIBoundingBox, YkrUnknownPrototype)
// clang-format on

YKR_DRAW_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
