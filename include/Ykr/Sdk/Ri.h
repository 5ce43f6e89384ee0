#pragma once

#include <Ykr/Sdk/Values.h>

/// What every representation item carries beside its own structure.
struct YkrRiRepresentationItemData {
    std::uint16_t StructSize = sizeof(YkrRiRepresentationItemData);
    YkrHandle TessBase{};
    YkrHandle CoordinateSystem{};
};
static_assert(sizeof(YkrRiRepresentationItemData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrRiRepresentationItemData> = true;

struct YkrRiBrepModelData {
    std::uint16_t StructSize = sizeof(YkrRiBrepModelData);
    YkrBool Solid{};
    YkrHandle BrepData{};
};
static_assert(sizeof(YkrRiBrepModelData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRiBrepModelData> = true;

struct YkrRiPolyBrepModelData {
    std::uint16_t StructSize = sizeof(YkrRiPolyBrepModelData);
    YkrBool IsClosed{};
};
static_assert(sizeof(YkrRiPolyBrepModelData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrRiPolyBrepModelData> = true;

struct YkrRiSetData {
    std::uint16_t StructSize = sizeof(YkrRiSetData);
    std::uint32_t RepItemCount{};
    YkrHandle* RepItems{};
};
static_assert(sizeof(YkrRiSetData) == 16);
template <class Visitor> void VisitBuffers(YkrRiSetData& set, Visitor& visit) {
    visit.Arrays(set.RepItemCount, set.RepItems);
}

struct YkrRiCoordinateSystemData {
    std::uint16_t StructSize = sizeof(YkrRiCoordinateSystemData);
    YkrHandle Transformation{};
};
static_assert(sizeof(YkrRiCoordinateSystemData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRiCoordinateSystemData> = true;

struct YkrRiDirectionData {
    std::uint16_t StructSize = sizeof(YkrRiDirectionData);
    YkrBool HasOrigin{};
    YkrVector3dData Origin;
    YkrVector3dData Direction;
};
static_assert(sizeof(YkrRiDirectionData) == 72);
template <> inline constexpr bool YkrIsPlain<YkrRiDirectionData> = true;

struct YkrRiPlaneData {
    std::uint16_t StructSize = sizeof(YkrRiPlaneData);
    YkrHandle BrepData{};
};
static_assert(sizeof(YkrRiPlaneData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRiPlaneData> = true;

struct YkrRiCurveData {
    std::uint16_t StructSize = sizeof(YkrRiCurveData);
    YkrHandle Body{};
};
static_assert(sizeof(YkrRiCurveData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrRiCurveData> = true;

struct YkrRiPointSetData {
    std::uint16_t StructSize = sizeof(YkrRiPointSetData);
    std::uint32_t PointCount{};
    YkrVector3dData* Pts{};
};
static_assert(sizeof(YkrRiPointSetData) == 16);
template <class Visitor> void VisitBuffers(YkrRiPointSetData& points, Visitor& visit) {
    visit.Arrays(points.PointCount, points.Pts);
}
