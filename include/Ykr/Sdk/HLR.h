#pragma once

// The structures of hidden-line removal.

#include <Ykr/Sdk/Core.h>

struct YkrHLROptionsData {
    std::uint16_t StructSize = sizeof(YkrHLROptionsData);
    YkrBool TangentEdgeDetect{};
    double TangentEdgeAngle{};
    YkrBool RemoveHidden{};
    YkrBool RemoveTangentEdge{};
};
static_assert(sizeof(YkrHLROptionsData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrHLROptionsData> = true;

struct YkrHLRViewPlaneData {
    std::uint16_t StructSize = sizeof(YkrHLRViewPlaneData);
    double Origin[3]{};
    double Axis1[3]{};
    double Axis2[3]{};
    YkrBool UseClipBox{};
};
static_assert(sizeof(YkrHLRViewPlaneData) == 88);
template <class Visitor> void VisitBuffers(YkrHLRViewPlaneData& data, Visitor& visit) { visit.ByFields(data); }

struct YkrHLRCurveData {
    std::uint16_t StructSize = sizeof(YkrHLRCurveData);
    YkrHandle ProjectedPolyLine{};
    YkrHandle TopoEdge{};
    YkrHandle TopoFirstFace{};
    YkrHandle TopoSecondFace{};
    YkrBool FirstFaceIsSection{};
    YkrBool SecondFaceIsSection{};
    std::uint8_t Type{};
    YkrBool IsHidden{};
    YkrBool IsEdge{};
    YkrBool IsSection{};
    YkrBool IsSilhouette{};
    YkrBool IsTanEdge{};
};
static_assert(sizeof(YkrHLRCurveData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrHLRCurveData> = true;

struct YkrHLRSectionFaceData {
    std::uint16_t StructSize = sizeof(YkrHLRSectionFaceData);
    std::uint32_t LoopCount{};
    std::uint32_t* LoopSizes{};
    std::uint32_t** CurveIndexes{};
    YkrBool** CurveOrientations{};
};
static_assert(sizeof(YkrHLRSectionFaceData) == 32);
template <class Visitor> void VisitBuffers(YkrHLRSectionFaceData& data, Visitor& visit) {
    visit.Jagged(data.LoopCount, data.LoopSizes, data.CurveIndexes, data.CurveOrientations);
}

struct YkrHLRRepresentationItemData {
    std::uint16_t StructSize = sizeof(YkrHLRRepresentationItemData);
    YkrHandle RepItem{};
    std::uint8_t Opaque[128]{};
    std::uint32_t CurveCount{};
    YkrHLRCurveData* Curves{};
    std::uint32_t SectionFaceCount{};
    YkrHLRSectionFaceData* SectionFaces{};
};
static_assert(sizeof(YkrHLRRepresentationItemData) == 176);
static_assert(offsetof(YkrHLRRepresentationItemData, CurveCount) == 144);
template <class Visitor> void VisitBuffers(YkrHLRRepresentationItemData& data, Visitor& visit) {
    visit.Arrays(data.CurveCount, data.Curves);
    visit.Arrays(data.SectionFaceCount, data.SectionFaces);
}
