#pragma once

#include <Ykr/Sdk/Core.h>

enum EYkrFRMDataType : std::int32_t {};
enum EYkrFRMEnumValue_CadType : std::int32_t {};
enum EYkrFRMFamily : std::int32_t {};
enum EYkrFRMLinkType : std::int32_t {};
enum EYkrFRMParameterType : std::int32_t {};
enum EYkrFRMStatus : std::int32_t {};

struct YkrFRMFeatureTreeData {
    std::uint16_t StructSize = sizeof(YkrFRMFeatureTreeData);
    std::uint32_t ParameterCount{};
    YkrHandle* Parameters{};
    std::uint32_t IntermediateGeometryCount{};
    YkrHandle* IntermediateGeometries{};
    std::uint32_t InternalGeometryCount{};
    YkrHandle* InternalGeometries{};
};
static_assert(sizeof(YkrFRMFeatureTreeData) == 48);
static_assert(offsetof(YkrFRMFeatureTreeData, ParameterCount) == 4);
template <class Visitor> void VisitBuffers(YkrFRMFeatureTreeData& data, Visitor& visit) {
    visit.Arrays(data.ParameterCount, data.Parameters);
    visit.Arrays(data.IntermediateGeometryCount, data.IntermediateGeometries);
    visit.Arrays(data.InternalGeometryCount, data.InternalGeometries);
}

struct YkrFRMFeatureTypeData {
    std::uint16_t StructSize = sizeof(YkrFRMFeatureTypeData);
    EYkrFRMFamily Family{};
    std::uint32_t Type{};
    EYkrFRMStatus Status{};
};
static_assert(sizeof(YkrFRMFeatureTypeData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrFRMFeatureTypeData> = true;

struct YkrFRMFeatureData {
    std::uint16_t StructSize = sizeof(YkrFRMFeatureData);
    YkrFRMFeatureTypeData Type;
    std::uint32_t ParameterCount{};
    YkrHandle* Parameters{};
    EYkrFRMDataType DataType{};
    std::uint32_t ConnectionCount{};
    YkrHandle* Connections{};
    YkrBool IsNode{};
    YkrBool IsSubTree{};
};
static_assert(sizeof(YkrFRMFeatureData) == 56);
static_assert(offsetof(YkrFRMFeatureData, Type) == 4);
static_assert(offsetof(YkrFRMFeatureData, ParameterCount) == 20);
static_assert(offsetof(YkrFRMFeatureData, ConnectionCount) == 36);
static_assert(offsetof(YkrFRMFeatureData, IsNode) == 48);
template <class Visitor> void VisitBuffers(YkrFRMFeatureData& data, Visitor& visit) {
    visit.Embedded(data.Type);
    visit.Arrays(data.ParameterCount, data.Parameters);
    visit.Arrays(data.ConnectionCount, data.Connections);
}

struct YkrFRMParameterData {
    std::uint16_t StructSize = sizeof(YkrFRMParameterData);
    std::uint32_t FeatureCount{};
    YkrHandle* Features{};
    EYkrFRMParameterType Type{};
};
static_assert(sizeof(YkrFRMParameterData) == 24);
static_assert(offsetof(YkrFRMParameterData, Type) == 16);
template <class Visitor> void VisitBuffers(YkrFRMParameterData& data, Visitor& visit) {
    visit.Arrays(data.FeatureCount, data.Features);
}

struct YkrFRMFeatureLinkedItemData {
    std::uint16_t StructSize = sizeof(YkrFRMFeatureLinkedItemData);
    EYkrFRMLinkType Type{};
    YkrHandle TargetProductOccurrence{};
    YkrHandle Reference{};
};
static_assert(sizeof(YkrFRMFeatureLinkedItemData) == 24);
template <> inline constexpr bool YkrIsPlain<YkrFRMFeatureLinkedItemData> = true;

struct YkrFRMDoubleData {
    std::uint16_t StructSize = sizeof(YkrFRMDoubleData);
    std::uint32_t ValueCount{};
    double* Values{};
};
static_assert(sizeof(YkrFRMDoubleData) == 16);
template <class Visitor> void VisitBuffers(YkrFRMDoubleData& data, Visitor& visit) {
    visit.Arrays(data.ValueCount, data.Values);
}

struct YkrFRMIntegerData {
    std::uint16_t StructSize = sizeof(YkrFRMIntegerData);
    std::uint32_t ValueCount{};
    std::int32_t* Values{};
};
static_assert(sizeof(YkrFRMIntegerData) == 16);
template <class Visitor> void VisitBuffers(YkrFRMIntegerData& data, Visitor& visit) {
    visit.Arrays(data.ValueCount, data.Values);
}

struct YkrFRMStringData {
    std::uint16_t StructSize = sizeof(YkrFRMStringData);
    std::uint32_t ValueCount{};
    char** Values{};
};
static_assert(sizeof(YkrFRMStringData) == 16);
template <class Visitor> void VisitBuffers(YkrFRMStringData& data, Visitor& visit) {
    visit.Arrays(data.ValueCount, data.Values);
}

struct YkrFRMFeatureGeomEntitiesData {
    std::uint16_t StructSize = sizeof(YkrFRMFeatureGeomEntitiesData);
    std::uint32_t EntityCount{};
    YkrHandle* Entities{};
};
static_assert(sizeof(YkrFRMFeatureGeomEntitiesData) == 16);
template <class Visitor> void VisitBuffers(YkrFRMFeatureGeomEntitiesData& data, Visitor& visit) {
    visit.Arrays(data.EntityCount, data.Entities);
}
