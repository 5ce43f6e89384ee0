#pragma once

#include <Ykr/Sdk/Drawing.h>

// clang-format off
#define YKR_DRAWING_ENTRY_POINTS(X) \
    X(YkrDrawingModelGet, YkrGet<YkrDrawingModelData>) \
    X(YkrDrawingModelCreate, YkrCreate<YkrDrawingModelData>) \
    X(YkrDrawingSheetFormatGet, YkrGet<YkrDrawingSheetFormatData>) \
    X(YkrDrawingSheetFormatCreate, YkrCreate<YkrDrawingSheetFormatData>) \
    X(YkrDrawingSheetGet, YkrGet<YkrDrawingSheetData>) \
    X(YkrDrawingSheetCreate, YkrCreate<YkrDrawingSheetData>) \
    X(YkrDrawingClipFrameGet, YkrGet<YkrDrawingClipFrameData>) \
    X(YkrDrawingClipFrameCreate, YkrCreate<YkrDrawingClipFrameData>) \
    X(YkrDrawingViewGet, YkrGet<YkrDrawingViewData>) \
    X(YkrDrawingViewCreate, YkrCreate<YkrDrawingViewData>) \
    X(YkrDrawingBlockBasicGet, YkrGet<YkrDrawingBlockBasicData>) \
    X(YkrDrawingBlockBasicCreate, YkrCreate<YkrDrawingBlockBasicData>) \
    X(YkrDrawingBlockOperatorGet, YkrGet<YkrDrawingBlockOperatorData>) \
    X(YkrDrawingBlockOperatorCreate, YkrCreate<YkrDrawingBlockOperatorData>) \
    X(YkrDrawingBlockPushMiscCascadedAttributes, \
      YkrStatus(YkrHandle attributes, YkrHandle block, std::uint32_t index, YkrHandle father)) \
    X(YkrDrawingCurveGet, YkrGet<YkrDrawingCurveData>) \
    X(YkrDrawingCurveCreate, YkrCreate<YkrDrawingCurveData>) \
    X(YkrDrawingFilledAreaGet, YkrGet<YkrDrawingFilledAreaData>) \
    X(YkrDrawingFilledAreaCreate, YkrCreate<YkrDrawingFilledAreaData>) \
    X(YkrDrawingPictureGet, YkrGet<YkrDrawingPictureData>) \
    X(YkrDrawingPictureCreate, YkrCreate<YkrDrawingPictureData>) \
    X(YkrDrawingVerticesGet, YkrGet<YkrDrawingVerticesData>) \
    X(YkrDrawingVerticesCreate, YkrCreate<YkrDrawingVerticesData>) \
    X(YkrDrawingGetReferencesList, YkrStatus(YkrHandle part, std::uint32_t* count, char*** references))
// clang-format on

YKR_DRAWING_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
