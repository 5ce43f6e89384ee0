#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Values.h>

// clang-format off
#define YKR_DRAW_ENTRY_POINTS(X) \
    X(YkrDrawInitCallbacks, YkrUnknownPrototype) \
    X(YkrDraw, YkrStatus(YkrHandle entity, std::uint32_t flags)) \
    X(YkrDrawRepresentationItem, YkrStatus(YkrHandle item, YkrHandle attributes)) \
    X(YkrDrawMarkup, YkrStatus(YkrHandle markup, YkrHandle attributes)) \
    X(YkrDrawGetBoundingBox, YkrStatus(YkrHandle entity, YkrBoundingBoxData* box, std::uint32_t flags)) \
    X(YkrDrawGetPartDefBoundingBox, YkrUnknownPrototype) \
    X(YkrDrawGetRIBoundingBox, YkrUnknownPrototype)
// clang-format on

YKR_DRAW_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
