#pragma once

// Included by StandIn.h: the structures whose entity types the library tests for by value.

#include <Ykr/Sdk/Mkp.h>
#include <Ykr/Sdk/Ri.h>
#include <Ykr/Sdk/Topo.h>

namespace StandIn {

template <> inline constexpr YkrEEntityType kKnownType<YkrTopoMultipleVertexData> = YkrEntityTypeTopoMultipleVertex;
template <> inline constexpr YkrEEntityType kKnownType<YkrTopoUniqueVertexData> = YkrEntityTypeTopoUniqueVertex;
template <> inline constexpr YkrEEntityType kKnownType<YkrRiBrepModelData> = YkrEntityTypeRiBrepModel;
template <> inline constexpr YkrEEntityType kKnownType<YkrRiCurveData> = YkrEntityTypeRiCurve;
template <> inline constexpr YkrEEntityType kKnownType<YkrRiPolyBrepModelData> = YkrEntityTypeRiPolyBrepModel;
template <> inline constexpr YkrEEntityType kKnownType<YkrRiSetData> = YkrEntityTypeRiSet;
template <> inline constexpr YkrEEntityType kKnownType<YkrMkpAnnotationItemData> = YkrEntityTypeMkpAnnotationItem;
template <> inline constexpr YkrEEntityType kKnownType<YkrMkpAnnotationSetData> = YkrEntityTypeMkpAnnotationSet;
template <>
inline constexpr YkrEEntityType kKnownType<YkrMkpAnnotationReferenceData> = YkrEntityTypeMkpAnnotationReference;

} // namespace StandIn
