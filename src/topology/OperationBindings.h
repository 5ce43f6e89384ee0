/*
 * Ties the classes for collision tests, comparison, adapting, sections, hidden line removal and
 * point projection to their C records, by specializing Binding. Most are plain values with a
 * record and no entry points; the few others are bound to a single get or create function, or to a
 * handle alone. ProjectedPointCloud differs in that its data is the Projections struct, which adds
 * a result array to the C record.
 */
#pragma once

#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Sdk/EntryPoints/HLR.h>

#include "topology/Bindings.h"
#include "topology/ItemBindings.h"

namespace Ykr::Detail {

/// What a ProjectedPointCloud holds: the record that it shows, then the results of all points.
struct Projections {
    // A copy of a record and not a pointer into Results, so changing it leaves the array as it is.
    YkrProjectedPointCloudData Record;
    std::uint32_t ResultCount{};
    // Holds ResultCount records; null as long as there are none.
    YkrProjectedPointCloudData* Results{};
};
// Reports Results with its length as the one buffer of the struct. Another pointer member would
// have to be listed here for visitors to see it.
template <class Visitor> void VisitBuffers(Projections& data, Visitor& visit) {
    visit.Arrays(data.ResultCount, data.Results);
}

template <> struct Binding<CollisionGroup> : Value<YkrCollisionGroupData> {};
template <> struct Binding<CollisionParameter> : Value<YkrCollisionParameterData> {};
template <> struct Binding<CollisionResult> : Value<YkrCollisionResultData> {};
template <> struct Binding<CompareOutput> : Value<YkrCompareOutputData> {};
template <> struct Binding<CopyAndAdaptBrepModel> : Value<YkrCopyAndAdaptBrepModelData> {};
template <> struct Binding<CopyAndAdaptBrepModelError> : Value<YkrCopyAndAdaptBrepModelErrorData> {};
template <>
struct Binding<FaceUVPointInsideManager>
    : CreateOnly<YkrFaceUVPointInsideManagerData, YkrFaceUVPointInsideManagerCreate> {};
template <> struct Binding<HLR::Curve> : Value<YkrHLRCurveData> {};
template <> struct Binding<HLR::Options> : Value<YkrHLROptionsData> {};
// Only a get function is bound, so there is no entry point to write the item back.
template <>
struct Binding<HLR::RepresentationItem> : ReadOnly<YkrHLRRepresentationItemData, YkrHLRRepresentationItemGet> {};
template <> struct Binding<HLR::SectionFace> : Value<YkrHLRSectionFaceData> {};
template <> struct Binding<HLR::ViewPlane> : Value<YkrHLRViewPlaneData> {};
template <> struct Binding<MultiPlanarSection> : Value<YkrMultiPlanarSectionData> {};
template <> struct Binding<PhysicalProperties> : Value<YkrPhysicalPropertiesData> {};
template <> struct Binding<PlanarSection> : Value<YkrPlanarSectionData> {};
template <> struct Binding<ProjectPointCloudManager> : HandleOnly {};
template <> struct Binding<ProjectedPointCloud> : Value<Projections> {};
template <> struct Binding<SewOptions> : Value<YkrSewOptionsData> {};
template <> struct Binding<TransfoRepresentationItem> : Value<YkrTransfoRepresentationItemData> {};

} // namespace Ykr::Detail
