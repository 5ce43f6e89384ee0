#pragma once

#include <Ykr/Sdk/Core.h>

struct YkrMiscEntityReferenceData {
    std::uint16_t StructSize = sizeof(YkrMiscEntityReferenceData);
    YkrHandle Entity{};
    YkrHandle CoordinateSystem{};
};
static_assert(sizeof(YkrMiscEntityReferenceData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMiscEntityReferenceData> = true;

struct YkrMiscReferenceOnCsysItemData {
    std::uint16_t StructSize = sizeof(YkrMiscReferenceOnCsysItemData);
    YkrHandle Coordinates{};
    std::uint16_t Index{};
};
static_assert(sizeof(YkrMiscReferenceOnCsysItemData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrMiscReferenceOnCsysItemData> = true;

struct YkrMiscReferenceOnTessData {
    std::uint16_t StructSize = sizeof(YkrMiscReferenceOnTessData);
    YkrEEntityType TopoItemType{};
    YkrHandle PolyBrepModel{};
    std::uint32_t AdditionalIndexesSize{};
    std::uint32_t* AdditionalIndexes{};
    YkrHandle TargetProductOccurrence{};
};
static_assert(sizeof(YkrMiscReferenceOnTessData) == 40);
template <class Visitor> void VisitBuffers(YkrMiscReferenceOnTessData& data, Visitor& visit) {
    visit.Arrays(data.AdditionalIndexesSize, data.AdditionalIndexes);
}

struct YkrMiscReferenceOnTopologyData {
    std::uint16_t StructSize = sizeof(YkrMiscReferenceOnTopologyData);
    YkrEEntityType TopoItemType{};
    YkrHandle Brep{};
    std::uint32_t AdditionalIndexesSize{};
    std::uint32_t* AdditionalIndexes{};
};
static_assert(sizeof(YkrMiscReferenceOnTopologyData) == 32);
template <class Visitor> void VisitBuffers(YkrMiscReferenceOnTopologyData& data, Visitor& visit) {
    visit.Arrays(data.AdditionalIndexesSize, data.AdditionalIndexes);
}
