#pragma once

// The typed surfaces other than NURBS. Each begins with the same 256 bytes: its size, its placement and its
// parameterization.

#include <Ykr/Sdk/Transformation.h>
#include <Ykr/Sdk/Values.h>

struct YkrSurfBlend01Data {
    std::uint16_t StructSize = sizeof(YkrSurfBlend01Data);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle PntCurve{};
    YkrHandle CtrCurve{};
    YkrHandle TanCurve{};
};
static_assert(sizeof(YkrSurfBlend01Data) == 280);
template <> inline constexpr bool YkrIsPlain<YkrSurfBlend01Data> = true;

struct YkrSurfBlend02Data {
    std::uint16_t StructSize = sizeof(YkrSurfBlend02Data);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle Surface0{};
    YkrHandle Curve0{};
    YkrHandle Surface1{};
    YkrHandle Curve1{};
    YkrHandle CenterCurve{};
    YkrBool CenterCurveSens{};
    YkrBool Bound0Sens{};
    YkrBool Bound1Sens{};
    double Radius0{};
    double Radius1{};
    unsigned char ParameterizationType{};
    YkrHandle CliffSurface0{};
    YkrHandle CliffSurface1{};
};
static_assert(sizeof(YkrSurfBlend02Data) == 344);
static_assert(offsetof(YkrSurfBlend02Data, Bound1Sens) == 298);
static_assert(offsetof(YkrSurfBlend02Data, ParameterizationType) == 320);
template <> inline constexpr bool YkrIsPlain<YkrSurfBlend02Data> = true;

struct YkrSurfBlend03Data {
    std::uint16_t StructSize = sizeof(YkrSurfBlend03Data);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    std::uint32_t PointCount{};
    double* Parameters{};
    std::int32_t* Multiplicities{};
    YkrVector3dData* Positions{};
    double* Rail2AnglesV{};
    YkrVector3dData* Tangent{};
    double* Rail2DerivativesV{};
    YkrVector3dData* SecondDerivatives{};
    double* Rail2SecondDerivatives{};
    double Rail2ParameterV{};
    double TrimVMin{};
    double TrimVMax{};
    unsigned char Reserved[40]{}; ///< Filled by the SDK, and given back to it unchanged.
};
static_assert(sizeof(YkrSurfBlend03Data) == 392);
static_assert(offsetof(YkrSurfBlend03Data, Parameters) == 264);
static_assert(offsetof(YkrSurfBlend03Data, Reserved) == 352);
template <class Visitor> void VisitBuffers(YkrSurfBlend03Data& blend, Visitor& visit) {
    visit.Embedded(blend.Transformation, blend.UVParameterization);
    visit.Arrays(blend.PointCount, blend.Parameters, blend.Multiplicities, blend.Positions, blend.Rail2AnglesV,
                 blend.Tangent, blend.Rail2DerivativesV, blend.SecondDerivatives, blend.Rail2SecondDerivatives);
}

struct YkrSurfConeData {
    std::uint16_t StructSize = sizeof(YkrSurfConeData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    double Radius{};
    double SemiAngle{};
    YkrBool InsideOut{};
};
static_assert(sizeof(YkrSurfConeData) == 280);
template <> inline constexpr bool YkrIsPlain<YkrSurfConeData> = true;

struct YkrSurfCylinderData {
    std::uint16_t StructSize = sizeof(YkrSurfCylinderData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    double Radius{};
};
static_assert(sizeof(YkrSurfCylinderData) == 264);
template <> inline constexpr bool YkrIsPlain<YkrSurfCylinderData> = true;

struct YkrSurfCylindricalData {
    std::uint16_t StructSize = sizeof(YkrSurfCylindricalData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle BasisSurface{};
};
static_assert(sizeof(YkrSurfCylindricalData) == 264);
template <> inline constexpr bool YkrIsPlain<YkrSurfCylindricalData> = true;

struct YkrSurfExtrusionData {
    std::uint16_t StructSize = sizeof(YkrSurfExtrusionData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle Curve{};
    YkrVector3dData Direction;
};
static_assert(sizeof(YkrSurfExtrusionData) == 296);
template <> inline constexpr bool YkrIsPlain<YkrSurfExtrusionData> = true;

struct YkrSurfFromCurvesData {
    std::uint16_t StructSize = sizeof(YkrSurfFromCurvesData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrVector3dData Origin;
    YkrHandle FirstCurve{};
    YkrHandle SecondCurve{};
};
static_assert(sizeof(YkrSurfFromCurvesData) == 304);
template <> inline constexpr bool YkrIsPlain<YkrSurfFromCurvesData> = true;

struct YkrSurfOffsetData {
    std::uint16_t StructSize = sizeof(YkrSurfOffsetData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle BasisSurf{};
    double Offset{};
};
static_assert(sizeof(YkrSurfOffsetData) == 272);
template <> inline constexpr bool YkrIsPlain<YkrSurfOffsetData> = true;

struct YkrSurfPipeData {
    std::uint16_t StructSize = sizeof(YkrSurfPipeData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    double Radius{};
    YkrHandle Spine{};
    YkrHandle Origin{};
};
static_assert(sizeof(YkrSurfPipeData) == 280);
template <> inline constexpr bool YkrIsPlain<YkrSurfPipeData> = true;

struct YkrSurfPlaneData {
    std::uint16_t StructSize = sizeof(YkrSurfPlaneData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
};
static_assert(sizeof(YkrSurfPlaneData) == 256);
static_assert(offsetof(YkrSurfPlaneData, Transformation) == 8);
static_assert(offsetof(YkrSurfPlaneData, UVParameterization) == 152);
template <> inline constexpr bool YkrIsPlain<YkrSurfPlaneData> = true;

struct YkrSurfRevolutionData {
    std::uint16_t StructSize = sizeof(YkrSurfRevolutionData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle Curve{};
    YkrVector3dData Origin;
    YkrVector3dData Direction;
};
static_assert(sizeof(YkrSurfRevolutionData) == 328);
template <> inline constexpr bool YkrIsPlain<YkrSurfRevolutionData> = true;

struct YkrSurfRuledData {
    std::uint16_t StructSize = sizeof(YkrSurfRuledData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle FirstCurve{};
    YkrHandle SecondCurve{};
};
static_assert(sizeof(YkrSurfRuledData) == 272);
template <> inline constexpr bool YkrIsPlain<YkrSurfRuledData> = true;

struct YkrSurfSphereData {
    std::uint16_t StructSize = sizeof(YkrSurfSphereData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    double Radius{};
};
static_assert(sizeof(YkrSurfSphereData) == 264);
template <> inline constexpr bool YkrIsPlain<YkrSurfSphereData> = true;

struct YkrSurfTorusData {
    std::uint16_t StructSize = sizeof(YkrSurfTorusData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    double MajorRadius{};
    double MinorRadius{};
};
static_assert(sizeof(YkrSurfTorusData) == 272);
template <> inline constexpr bool YkrIsPlain<YkrSurfTorusData> = true;

struct YkrSurfTransformData {
    std::uint16_t StructSize = sizeof(YkrSurfTransformData);
    YkrMiscCartesianTransformationData Transformation;
    YkrUVParameterizationData UVParameterization;
    YkrHandle Transfo{};
    YkrHandle BasisSurf{};
};
static_assert(sizeof(YkrSurfTransformData) == 272);
template <> inline constexpr bool YkrIsPlain<YkrSurfTransformData> = true;
