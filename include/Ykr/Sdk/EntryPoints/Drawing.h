#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_DRAWING_ENTRY_POINTS(X) \
    X(YkrDrawingModelGet, YkrUnknownPrototype) \
    X(YkrDrawingModelCreate, YkrUnknownPrototype) \
    X(YkrDrawingSheetFormatGet, YkrUnknownPrototype) \
    X(YkrDrawingSheetFormatCreate, YkrUnknownPrototype) \
    X(YkrDrawingSheetGet, YkrUnknownPrototype) \
    X(YkrDrawingSheetCreate, YkrUnknownPrototype) \
    X(YkrDrawingClipFrameGet, YkrUnknownPrototype) \
    X(YkrDrawingClipFrameCreate, YkrUnknownPrototype) \
    X(YkrDrawingViewGet, YkrUnknownPrototype) \
    X(YkrDrawingViewCreate, YkrUnknownPrototype) \
    X(YkrDrawingBlockBasicGet, YkrUnknownPrototype) \
    X(YkrDrawingBlockBasicCreate, YkrUnknownPrototype) \
    X(YkrDrawingBlockOperatorGet, YkrUnknownPrototype) \
    X(YkrDrawingBlockOperatorCreate, YkrUnknownPrototype) \
    X(YkrDrawingBlockPushMiscCascadedAttributes, YkrUnknownPrototype) \
    X(YkrDrawingCurveGet, YkrUnknownPrototype) \
    X(YkrDrawingCurveCreate, YkrUnknownPrototype) \
    X(YkrDrawingFilledAreaGet, YkrUnknownPrototype) \
    X(YkrDrawingFilledAreaCreate, YkrUnknownPrototype) \
    X(YkrDrawingPictureGet, YkrUnknownPrototype) \
    X(YkrDrawingPictureCreate, YkrUnknownPrototype) \
    X(YkrDrawingVerticesGet, YkrUnknownPrototype) \
    X(YkrDrawingVerticesCreate, YkrUnknownPrototype) \
    X(YkrDrawingGetReferencesList, YkrStatus(YkrHandle part, std::uint32_t* count, char*** references))
// clang-format on

YKR_DRAWING_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
