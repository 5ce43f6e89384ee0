#pragma once

#include <Ykr/Sdk/Values.h>

enum YkrEDrawingClipFrameType : std::int32_t {};
enum YkrEDrawingFilledAreaMode : std::int32_t {};
enum YkrEDrawingOperatorType : std::int32_t {};
enum YkrEDrawingViewType : std::int32_t {};

struct YkrDrawingModelData {
    std::uint16_t StructSize = sizeof(YkrDrawingModelData);
    std::uint32_t SheetCount{};
    YkrHandle* Sheets{};
    std::uint32_t ActiveSheet{};
};
static_assert(sizeof(YkrDrawingModelData) == 24);
static_assert(offsetof(YkrDrawingModelData, SheetCount) == 4);
static_assert(offsetof(YkrDrawingModelData, ActiveSheet) == 16);
template <class Visitor> void VisitBuffers(YkrDrawingModelData& data, Visitor& visit) {
    visit.Arrays(data.SheetCount, data.Sheets);
}

struct YkrDrawingSheetData {
    std::uint16_t StructSize = sizeof(YkrDrawingSheetData);
    YkrHandle Format{};
    YkrVector2dData Size;
    YkrVector2dData RefPoint;
    double Scale{};
    YkrBool DrawFrame{};
    std::uint16_t Style{};
    std::uint16_t BackgroundStyle{};
    YkrHandle BackgroundBlock{};
    std::uint32_t BlockCount{};
    YkrHandle* Blocks{};
    std::uint32_t ViewCount{};
    YkrHandle* Views{};
};
static_assert(sizeof(YkrDrawingSheetData) == 120);
static_assert(offsetof(YkrDrawingSheetData, Style) == 74);
static_assert(offsetof(YkrDrawingSheetData, BackgroundBlock) == 80);
static_assert(offsetof(YkrDrawingSheetData, ViewCount) == 104);
template <class Visitor> void VisitBuffers(YkrDrawingSheetData& data, Visitor& visit) {
    visit.Embedded(data.Size, data.RefPoint);
    visit.Arrays(data.BlockCount, data.Blocks);
    visit.Arrays(data.ViewCount, data.Views);
}

struct YkrDrawingSheetFormatData {
    std::uint16_t StructSize = sizeof(YkrDrawingSheetFormatData);
    char* Name{};
    YkrVector2dData Size;
};
static_assert(sizeof(YkrDrawingSheetFormatData) == 40);
template <class Visitor> void VisitBuffers(YkrDrawingSheetFormatData& data, Visitor& visit) {
    visit.Embedded(data.Size);
    visit.Texts(data.Name);
}

struct YkrDrawingViewData {
    std::uint16_t StructSize = sizeof(YkrDrawingViewData);
    YkrEDrawingViewType Type{};
    YkrHandle ClipFrame{};
    YkrVector2dData OriginOnSheet;
    YkrVector2dData OffsetLocation;
    double Scale{};
    double Angle{};
    std::uint32_t SourceFileCount{};
    char** SourceFileNames{};
    YkrHandle LocalBlock{};
    std::uint32_t BlockCount{};
    YkrHandle* Blocks{};
    YkrHandle BaseView{};
    YkrHandle Filter{};
};
static_assert(sizeof(YkrDrawingViewData) == 136);
static_assert(offsetof(YkrDrawingViewData, SourceFileCount) == 80);
static_assert(offsetof(YkrDrawingViewData, LocalBlock) == 96);
static_assert(offsetof(YkrDrawingViewData, BaseView) == 120);
template <class Visitor> void VisitBuffers(YkrDrawingViewData& data, Visitor& visit) {
    visit.Embedded(data.OriginOnSheet, data.OffsetLocation);
    visit.Arrays(data.SourceFileCount, data.SourceFileNames);
    visit.Arrays(data.BlockCount, data.Blocks);
}

struct YkrDrawingClipFrameData {
    std::uint16_t StructSize = sizeof(YkrDrawingClipFrameData);
    std::uint16_t Style{};
    YkrBool DrawBound{};
    YkrBool ClipBound{};
    YkrEDrawingClipFrameType Type{};
    YkrDomainData RectangularBox;
    YkrHandle Curve{};
};
static_assert(sizeof(YkrDrawingClipFrameData) == 80);
static_assert(offsetof(YkrDrawingClipFrameData, Style) == 2);
static_assert(offsetof(YkrDrawingClipFrameData, ClipBound) == 5);
static_assert(offsetof(YkrDrawingClipFrameData, Type) == 8);
template <> inline constexpr bool YkrIsPlain<YkrDrawingClipFrameData> = true;

struct YkrDrawingBlockBasicData {
    std::uint16_t StructSize = sizeof(YkrDrawingBlockBasicData);
    std::uint32_t EntityCount{};
    YkrHandle* Entities{};
    std::uint32_t MarkupCount{};
    YkrHandle* Markups{};
    std::uint32_t BlockCount{};
    YkrHandle* Blocks{};
};
static_assert(sizeof(YkrDrawingBlockBasicData) == 48);
static_assert(offsetof(YkrDrawingBlockBasicData, EntityCount) == 4);
template <class Visitor> void VisitBuffers(YkrDrawingBlockBasicData& data, Visitor& visit) {
    visit.Arrays(data.EntityCount, data.Entities);
    visit.Arrays(data.MarkupCount, data.Markups);
    visit.Arrays(data.BlockCount, data.Blocks);
}

struct YkrDrawingBlockOperatorData {
    std::uint16_t StructSize = sizeof(YkrDrawingBlockOperatorData);
    YkrEDrawingOperatorType Type{};
    YkrHandle ViewResult{};
    std::uint32_t EntityCount{};
    YkrHandle* Entities{};
    std::uint32_t MarkupCount{};
    YkrHandle* Markups{};
    std::uint32_t BlockCount{};
    YkrHandle* Blocks{};
};
static_assert(sizeof(YkrDrawingBlockOperatorData) == 64);
static_assert(offsetof(YkrDrawingBlockOperatorData, EntityCount) == 16);
template <class Visitor> void VisitBuffers(YkrDrawingBlockOperatorData& data, Visitor& visit) {
    visit.Arrays(data.EntityCount, data.Entities);
    visit.Arrays(data.MarkupCount, data.Markups);
    visit.Arrays(data.BlockCount, data.Blocks);
}

struct YkrDrawingCurveData {
    std::uint16_t StructSize = sizeof(YkrDrawingCurveData);
    YkrHandle Curve{};
    YkrIntervalData TrimInterval;
    YkrHandle Plane{};
};
static_assert(sizeof(YkrDrawingCurveData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrDrawingCurveData> = true;

struct YkrDrawingFilledAreaData {
    std::uint16_t StructSize = sizeof(YkrDrawingFilledAreaData);
    YkrEDrawingFilledAreaMode Mode{};
    std::uint32_t PatternIndex{};
    YkrBool IgnoreViewTransfo{};
    std::uint32_t BoundaryCurveCount{};
    YkrHandle* BoundaryCurves{};
};
static_assert(sizeof(YkrDrawingFilledAreaData) == 32);
static_assert(offsetof(YkrDrawingFilledAreaData, IgnoreViewTransfo) == 12);
static_assert(offsetof(YkrDrawingFilledAreaData, BoundaryCurveCount) == 16);
template <class Visitor> void VisitBuffers(YkrDrawingFilledAreaData& data, Visitor& visit) {
    visit.Arrays(data.BoundaryCurveCount, data.BoundaryCurves);
}

struct YkrDrawingPictureData {
    std::uint16_t StructSize = sizeof(YkrDrawingPictureData);
    std::uint32_t PictureIndex{};
    YkrVector2dData Position;
    YkrVector2dData Size;
};
static_assert(sizeof(YkrDrawingPictureData) == 56);
template <> inline constexpr bool YkrIsPlain<YkrDrawingPictureData> = true;

struct YkrDrawingVerticesData {
    std::uint16_t StructSize = sizeof(YkrDrawingVerticesData);
    std::uint32_t PointCount{};
    YkrVector2dData* Points{};
};
static_assert(sizeof(YkrDrawingVerticesData) == 16);
template <class Visitor> void VisitBuffers(YkrDrawingVerticesData& data, Visitor& visit) {
    visit.Arrays(data.PointCount, data.Points);
}
