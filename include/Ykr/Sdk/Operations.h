/*
 * Groups the inputs and outputs of geometric operations: physical properties, sections,
 * collisions, comparison, B-rep adaptation, sewing and point projection. Settings start at zero or
 * false except for the accuracy level, and results are plain values, handles or counted arrays.
 * Where a structure has buffers of its own, VisitBuffers names them with their counts; the
 * placement of a collision item is the exception, since it is borrowed.
 */
#pragma once

// The settings and results of the geometric operations.

#include <Ykr/Sdk/Values.h>

enum YkrCollisionType : std::int32_t {};

/// The placement is the caller's memory.
struct YkrTransfoRepresentationItemData {
    std::uint16_t StructSize = sizeof(YkrTransfoRepresentationItemData);
    YkrHandle RepresentationItem{};
    const double* Placement{};
};
static_assert(sizeof(YkrTransfoRepresentationItemData) == 24);
// Plain in spite of its pointer, because the placement is not a buffer of this structure. Whoever
// sets it must keep the doubles alive for as long as the item, or a copy that shares the pointer,
// may still be read.
template <> inline constexpr bool YkrIsPlain<YkrTransfoRepresentationItemData> = true;

struct YkrPhysicalPropertiesData {
    std::uint16_t StructSize = sizeof(YkrPhysicalPropertiesData);
    YkrVector3dData GravityCenter;
    double Surface{};
    // Volume starts at 0, so its value alone cannot show whether a volume was computed; read this
    // flag first.
    YkrBool VolumeComputed{};
    double Volume{};
    YkrVector3dData SurfacicGravityCenter;
    double AreaMatrixOfInertia[9]{};
    double VolumeMatrixOfInertia[9]{};
    YkrBool UseGeometryOnRiBRep{};
    // The one setting here that does not start at zero. Clearing the structure by hand would lose
    // it as well as the size field.
    double AccuracyLevel = 0.99;
    YkrBool IncludeHiddenRIs{};
};
static_assert(sizeof(YkrPhysicalPropertiesData) == 264);
static_assert(offsetof(YkrPhysicalPropertiesData, AccuracyLevel) == 248);
template <class Visitor> void VisitBuffers(YkrPhysicalPropertiesData& data, Visitor& visit) {
    visit.ByFields(data);
    // The matrices and scalars are covered by ByFields; the two centres are structures in their
    // own right and are passed separately.
    visit.Embedded(data.GravityCenter, data.SurfacicGravityCenter);
}

struct YkrPlanarSectionData {
    std::uint16_t StructSize = sizeof(YkrPlanarSectionData);
    YkrVector3dData Origin;
    YkrVector3dData Direction;
    YkrBool Color{};
    YkrBool CreateFaces{};
};
static_assert(sizeof(YkrPlanarSectionData) == 80);
template <> inline constexpr bool YkrIsPlain<YkrPlanarSectionData> = true;

struct YkrMultiPlanarSectionData {
    std::uint16_t StructSize = sizeof(YkrMultiPlanarSectionData);
    std::uint32_t PointCount{};
    // An array of whole point structures, PointCount long, while the two directions below are
    // stored inside this structure and need no count.
    YkrVector3dData* Points{};
    YkrVector3dData ExtrudeDirection;
    YkrVector3dData ProfileNormal;
};
static_assert(sizeof(YkrMultiPlanarSectionData) == 80);
template <class Visitor> void VisitBuffers(YkrMultiPlanarSectionData& data, Visitor& visit) {
    visit.Embedded(data.ExtrudeDirection, data.ProfileNormal);
    visit.Arrays(data.PointCount, data.Points);
}

struct YkrCollisionGroupData {
    std::uint16_t StructSize = sizeof(YkrCollisionGroupData);
    std::uint32_t ItemCount{};
    // The items lie one after another by value, 24 bytes each, so 3 items take 72 bytes. Their
    // placements stay outside the array.
    YkrTransfoRepresentationItemData* RepresentationItems{};
};
static_assert(sizeof(YkrCollisionGroupData) == 16);
template <class Visitor> void VisitBuffers(YkrCollisionGroupData& data, Visitor& visit) {
    visit.Arrays(data.ItemCount, data.RepresentationItems);
}

struct YkrCollisionParameterData {
    std::uint16_t StructSize = sizeof(YkrCollisionParameterData);
    double SafetyDistance{};
    double ContactLimit{};
    double TessellationTolerance{};
};
static_assert(sizeof(YkrCollisionParameterData) == 32);
template <> inline constexpr bool YkrIsPlain<YkrCollisionParameterData> = true;

struct YkrCollisionResultData {
    std::uint16_t StructSize = sizeof(YkrCollisionResultData);
    // The indices are unsigned and start at 0, which is also a valid index, so a fresh result
    // cannot be told from one that names item 0 twice.
    std::uint32_t RepresentationItemIndex1{};
    std::uint32_t RepresentationItemIndex2{};
    YkrCollisionType Type{};
};
static_assert(sizeof(YkrCollisionResultData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrCollisionResultData> = true;

struct YkrCompareOutputData {
    std::uint16_t StructSize = sizeof(YkrCompareOutputData);
    std::uint32_t OldFaceCount{};
    YkrHandle* OldFace{};
    YkrBool* OldFaceMatch{};
    std::uint32_t NewFaceCount{};
    YkrHandle* NewFace{};
    YkrBool* NewFaceMatch{};
    YkrHandle ResultSet{};
    YkrHandle ResultModelFile{};
};
static_assert(sizeof(YkrCompareOutputData) == 64);
template <class Visitor> void VisitBuffers(YkrCompareOutputData& data, Visitor& visit) {
    // A face and its match flag share an index, so OldFaceMatch[i] belongs to OldFace[i]. The old
    // and new sides have separate counts and may differ in length.
    visit.Arrays(data.OldFaceCount, data.OldFace, data.OldFaceMatch);
    visit.Arrays(data.NewFaceCount, data.NewFace, data.NewFaceMatch);
}

struct YkrCopyAndAdaptBrepModelData {
    std::uint16_t StructSize = sizeof(YkrCopyAndAdaptBrepModelData);
    YkrBool UseSameParam{};
    double Tolerance{};
    YkrBool DeleteCrossingUV{};
    YkrBool SplitFaces{};
    YkrBool SplitClosedFaces{};
    YkrBool ForceComputeUV{};
    YkrBool AllowUVCrossingSeams{};
    YkrBool ForceCompute3D{};
    std::uint32_t SurfaceCount{};
    std::uint32_t* AcceptableSurfaces{};
    std::uint32_t CurveCount{};
    std::uint32_t* AcceptableCurves{};
    YkrBool ContinueOnError{};
    YkrBool ClampTolerantUVCurvesInsideUVDomain{};
};
static_assert(sizeof(YkrCopyAndAdaptBrepModelData) == 64);
// The six flags after Tolerance fill bytes 16 to 21, and padding brings the count to 24. Two more
// flags would fit in the gap; a third would push the count to 28 while the pointer stayed at 32,
// which only this check would notice.
static_assert(offsetof(YkrCopyAndAdaptBrepModelData, SurfaceCount) == 24);
template <class Visitor> void VisitBuffers(YkrCopyAndAdaptBrepModelData& data, Visitor& visit) {
    visit.Arrays(data.SurfaceCount, data.AcceptableSurfaces);
    visit.Arrays(data.CurveCount, data.AcceptableCurves);
}

/// It has no size field.
struct YkrCopyAndAdaptBrepModelErrorData {
    YkrHandle Entity{};
    std::uint32_t ErrorCount{};
    // The codes all belong to the one Entity above, and ErrorCount gives their number.
    std::int32_t* Errors{};
};
static_assert(sizeof(YkrCopyAndAdaptBrepModelErrorData) == 24);
template <class Visitor> void VisitBuffers(YkrCopyAndAdaptBrepModelErrorData& data, Visitor& visit) {
    visit.Arrays(data.ErrorCount, data.Errors);
}

struct YkrSewOptionsData {
    std::uint16_t StructSize = sizeof(YkrSewOptionsData);
    YkrBool ComputePreferredOpenShellOrientation{};
};
// The fields take 3 bytes, and the 2-byte alignment of the size field rounds this up to 4.
static_assert(sizeof(YkrSewOptionsData) == 4);
template <> inline constexpr bool YkrIsPlain<YkrSewOptionsData> = true;

struct YkrProjectedPointCloudData {
    std::uint16_t StructSize = sizeof(YkrProjectedPointCloudData);
    YkrBool Success{};
    double Dist{};
    YkrVector3dData Pt;
    std::int32_t BRepIndice{};
    std::int32_t FaceIndice{};
    std::int32_t EdgeIndice{};
    YkrVector2dData UV;
    double EdgeParameter{};
    YkrBool IsInFace{};
};
static_assert(sizeof(YkrProjectedPointCloudData) == 104);
// The three indices end at byte 60, and alignment moves UV to 64. A fourth 32-bit index would fill
// that gap without moving anything.
static_assert(offsetof(YkrProjectedPointCloudData, UV) == 64);
template <> inline constexpr bool YkrIsPlain<YkrProjectedPointCloudData> = true;

struct YkrFaceUVPointInsideManagerData {
    std::uint16_t StructSize = sizeof(YkrFaceUVPointInsideManagerData);
    std::uint32_t FaceSize{};
};
static_assert(sizeof(YkrFaceUVPointInsideManagerData) == 8);
template <> inline constexpr bool YkrIsPlain<YkrFaceUVPointInsideManagerData> = true;
