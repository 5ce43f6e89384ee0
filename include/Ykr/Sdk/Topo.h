#pragma once

#include <Ykr/Sdk/Values.h>

struct YkrTopoContextData {
    std::uint16_t StructSize = sizeof(YkrTopoContextData);
    char Behaviour{};
    double Granularity{};
    double Tolerance{};
    YkrBool HaveSmallestFaceThickness{};
    double SmallestThickness{};
    YkrBool HaveScale{};
    double Scale{};
};
static_assert(sizeof(YkrTopoContextData) == 56);
static_assert(offsetof(YkrTopoContextData, HaveScale) == 40);
template <> inline constexpr bool YkrIsPlain<YkrTopoContextData> = true;

struct YkrTopoBodyData {
    std::uint16_t StructSize = sizeof(YkrTopoBodyData);
    std::uint8_t Behaviour{};
    YkrHandle Context{};
};
static_assert(sizeof(YkrTopoBodyData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrTopoBodyData> = true;

struct YkrTopoBrepDataData {
    std::uint16_t StructSize = sizeof(YkrTopoBrepDataData);
    std::uint32_t ConnexCount{};
    YkrHandle* Connexes{};
    YkrBoundingBoxData BoundingBox;
};
static_assert(sizeof(YkrTopoBrepDataData) == 88);
template <class Visitor> void VisitBuffers(YkrTopoBrepDataData& brep, Visitor& visit) {
    visit.Embedded(brep.BoundingBox);
    visit.Arrays(brep.ConnexCount, brep.Connexes);
}

struct YkrTopoConnexData {
    std::uint16_t StructSize = sizeof(YkrTopoConnexData);
    std::uint32_t ShellCount{};
    YkrHandle* Shells{};
};
static_assert(sizeof(YkrTopoConnexData) == 16);
template <class Visitor> void VisitBuffers(YkrTopoConnexData& connex, Visitor& visit) {
    visit.Arrays(connex.ShellCount, connex.Shells);
}

struct YkrTopoShellData {
    std::uint16_t StructSize = sizeof(YkrTopoShellData);
    YkrBool Closed{};
    std::uint32_t FaceCount{};
    YkrHandle* Faces{};
    std::uint8_t* OrientationWithShell{};
};
static_assert(sizeof(YkrTopoShellData) == 24);
template <class Visitor> void VisitBuffers(YkrTopoShellData& shell, Visitor& visit) {
    visit.Arrays(shell.FaceCount, shell.Faces, shell.OrientationWithShell);
}

struct YkrTopoFaceData {
    std::uint16_t StructSize = sizeof(YkrTopoFaceData);
    YkrHandle Surface{};
    YkrBool HasTrimDomain{};
    YkrDomainData SurfaceDomain;
    std::uint32_t LoopCount{};
    YkrHandle* Loops{};
    std::uint32_t OuterLoopIndex{};
    double Tolerance{};
};
static_assert(sizeof(YkrTopoFaceData) == 112);
static_assert(offsetof(YkrTopoFaceData, LoopCount) == 80);
static_assert(offsetof(YkrTopoFaceData, OuterLoopIndex) == 96);
template <class Visitor> void VisitBuffers(YkrTopoFaceData& face, Visitor& visit) {
    visit.Embedded(face.SurfaceDomain);
    visit.Arrays(face.LoopCount, face.Loops);
}

struct YkrTopoLoopData {
    std::uint16_t StructSize = sizeof(YkrTopoLoopData);
    std::uint8_t OrientationWithSurface{};
    std::uint32_t CoEdgeCount{};
    YkrHandle* CoEdges{};
};
static_assert(sizeof(YkrTopoLoopData) == 16);
template <class Visitor> void VisitBuffers(YkrTopoLoopData& loop, Visitor& visit) {
    visit.Arrays(loop.CoEdgeCount, loop.CoEdges);
}

struct YkrTopoCoEdgeData {
    std::uint16_t StructSize = sizeof(YkrTopoCoEdgeData);
    std::uint8_t OrientationWithLoop{};
    std::uint8_t OrientationUVWithLoop{};
    YkrHandle Edge{};
    YkrHandle UVCurve{};
    YkrHandle Neighbor{};
};
static_assert(sizeof(YkrTopoCoEdgeData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrTopoCoEdgeData> = true;

struct YkrTopoEdgeData {
    std::uint16_t StructSize = sizeof(YkrTopoEdgeData);
    YkrHandle StartVertex{};
    YkrHandle EndVertex{};
    YkrHandle Curve3d{};
    YkrBool HasTrimDomain{};
    YkrIntervalData Interval;
    double Tolerance{};
};
static_assert(sizeof(YkrTopoEdgeData) == 72);
static_assert(offsetof(YkrTopoEdgeData, Interval) == 40);
template <> inline constexpr bool YkrIsPlain<YkrTopoEdgeData> = true;

struct YkrTopoUniqueVertexData {
    std::uint16_t StructSize = sizeof(YkrTopoUniqueVertexData);
    double Tolerance{};
    YkrVector3dData Point;
};
static_assert(sizeof(YkrTopoUniqueVertexData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrTopoUniqueVertexData> = true;

struct YkrTopoMultipleVertexData {
    std::uint16_t StructSize = sizeof(YkrTopoMultipleVertexData);
    std::uint32_t PointCount{};
    YkrVector3dData* Points{};
};
static_assert(sizeof(YkrTopoMultipleVertexData) == 16);
template <class Visitor> void VisitBuffers(YkrTopoMultipleVertexData& vertex, Visitor& visit) {
    visit.Arrays(vertex.PointCount, vertex.Points);
}

struct YkrTopoWireEdgeData {
    std::uint16_t StructSize = sizeof(YkrTopoWireEdgeData);
    YkrHandle Curve3d{};
    YkrBool HasTrimDomain{};
    YkrIntervalData Interval;
};
static_assert(sizeof(YkrTopoWireEdgeData) == 48);
template <> inline constexpr bool YkrIsPlain<YkrTopoWireEdgeData> = true;

struct YkrTopoSingleWireBodyData {
    std::uint16_t StructSize = sizeof(YkrTopoSingleWireBodyData);
    YkrHandle WireEdge{};
};
static_assert(sizeof(YkrTopoSingleWireBodyData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrTopoSingleWireBodyData> = true;
