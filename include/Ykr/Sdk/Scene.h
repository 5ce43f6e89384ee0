#pragma once

#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Values.h>

struct YkrGraphAmbientLightData {
    std::uint16_t StructSize = sizeof(YkrGraphAmbientLightData);
    std::uint32_t AmbientColorIndex{};
    std::uint32_t DiffuseColorIndex{};
    std::uint32_t SpecularColorIndex{};
};
static_assert(sizeof(YkrGraphAmbientLightData) == 16);
template <> inline constexpr bool YkrIsPlain<YkrGraphAmbientLightData> = true;

struct YkrGraphDirectionalLightData {
    std::uint16_t StructSize = sizeof(YkrGraphDirectionalLightData);
    std::uint32_t AmbientColorIndex{};
    std::uint32_t DiffuseColorIndex{};
    std::uint32_t SpecularColorIndex{};
    double Intensity{};
    YkrVector3dData Direction;
};
static_assert(sizeof(YkrGraphDirectionalLightData) == 56);
template <> inline constexpr bool YkrIsPlain<YkrGraphDirectionalLightData> = true;

struct YkrGraphPointLightData {
    std::uint16_t StructSize = sizeof(YkrGraphPointLightData);
    std::uint32_t AmbientColorIndex{};
    std::uint32_t DiffuseColorIndex{};
    std::uint32_t SpecularColorIndex{};
    YkrVector3dData Location;
    double ConstantAttenuation{};
    double LinearAttenuation{};
    double QuadraticAttenuation{};
};
static_assert(sizeof(YkrGraphPointLightData) == 72);
template <> inline constexpr bool YkrIsPlain<YkrGraphPointLightData> = true;

struct YkrGraphSpotLightData {
    std::uint16_t StructSize = sizeof(YkrGraphSpotLightData);
    std::uint32_t AmbientColorIndex{};
    std::uint32_t DiffuseColorIndex{};
    std::uint32_t SpecularColorIndex{};
    YkrVector3dData Direction;
    double FallOffAngle{};
    double FallOffExponent{};
    YkrVector3dData Location;
    double ConstantAttenuation{};
    double LinearAttenuation{};
    double QuadraticAttenuation{};
};
static_assert(sizeof(YkrGraphSpotLightData) == 120);
template <> inline constexpr bool YkrIsPlain<YkrGraphSpotLightData> = true;

struct YkrGraphCameraData {
    std::uint16_t StructSize = sizeof(YkrGraphCameraData);
    YkrBool Orthographic{};
    YkrVector3dData Location;
    YkrVector3dData LookAt;
    YkrVector3dData Up;
    double XFovy{};
    double YFovy{};
    double AspectRatio{};
    double ZNear{};
    double ZFar{};
    double ZoomFactor{};
};
static_assert(sizeof(YkrGraphCameraData) == 152);
template <> inline constexpr bool YkrIsPlain<YkrGraphCameraData> = true;

struct YkrGraphSceneDisplayParametersData {
    std::uint16_t StructSize = sizeof(YkrGraphSceneDisplayParametersData);
    YkrBool IsActive{};
    YkrHandle Camera{};
    std::uint32_t LightsSize{};
    YkrHandle* Lights{};
    std::uint32_t ClippingPlanesSize{};
    YkrHandle* ClippingPlanes{};
    YkrBool HasRotationCenter{};
    YkrVector3dData RotationCenter;
    std::uint32_t BackgroundStyleIndex{};
    std::uint32_t DefaultStyleIndex{};
    std::uint32_t DefaultPerTypeIndexSize{}; ///< Counts both arrays below.
    std::uint32_t* DefaultPerTypeIndex{};
    YkrEEntityType* TypesOfDefaultStyleIndexes{};
};
static_assert(sizeof(YkrGraphSceneDisplayParametersData) == 120);
static_assert(offsetof(YkrGraphSceneDisplayParametersData, DefaultPerTypeIndexSize) == 96);
template <class Visitor> void VisitBuffers(YkrGraphSceneDisplayParametersData& data, Visitor& visit) {
    visit.Embedded(data.RotationCenter);
    visit.Arrays(data.LightsSize, data.Lights);
    visit.Arrays(data.ClippingPlanesSize, data.ClippingPlanes);
    visit.Arrays(data.DefaultPerTypeIndexSize, data.DefaultPerTypeIndex, data.TypesOfDefaultStyleIndexes);
}

struct YkrMiscCascadedAttributesData {
    std::uint16_t StructSize = sizeof(YkrMiscCascadedAttributesData);
    YkrBool Show{};
    YkrBool Removed{};
    std::uint16_t Layer{};
    YkrGraphStyleData Style;
    YkrHandle CoordinateSystem{};
};
static_assert(sizeof(YkrMiscCascadedAttributesData) == 64);
static_assert(offsetof(YkrMiscCascadedAttributesData, Style) == 8);
template <> inline constexpr bool YkrIsPlain<YkrMiscCascadedAttributesData> = true;
