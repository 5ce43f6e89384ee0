#pragma once

// The curves other than NURBS. Each begins with the same four fields: its size, Is2D, Trsf and Param.

#include <Ykr/Sdk/Transformation.h>
#include <Ykr/Sdk/Values.h>

/// Which of its two descriptions a helix follows.
enum YkrEHelixType : std::int32_t {};

/// The kind of limit at an end of an intersection or blend boundary curve.
enum YkrEIntersectionLimitType : std::int32_t {};

struct YkrCrvLineData {
    std::uint16_t StructSize = sizeof(YkrCrvLineData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
};
static_assert(sizeof(YkrCrvLineData) == 200);
static_assert(offsetof(YkrCrvLineData, Trsf) == 8);
static_assert(offsetof(YkrCrvLineData, Param) == 152);
template <> inline constexpr bool YkrIsPlain<YkrCrvLineData> = true;

struct YkrCrvCircleData {
    std::uint16_t StructSize = sizeof(YkrCrvCircleData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    double Radius{};
};
static_assert(sizeof(YkrCrvCircleData) == 208);
template <> inline constexpr bool YkrIsPlain<YkrCrvCircleData> = true;

struct YkrCrvEllipseData {
    std::uint16_t StructSize = sizeof(YkrCrvEllipseData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    double XRadius{};
    double YRadius{};
};
static_assert(sizeof(YkrCrvEllipseData) == 216);
template <> inline constexpr bool YkrIsPlain<YkrCrvEllipseData> = true;

struct YkrCrvHyperbolaData {
    std::uint16_t StructSize = sizeof(YkrCrvHyperbolaData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    double SemiAxis{};
    double SemiImageAxis{};
    std::uint8_t ParamType{};
};
static_assert(sizeof(YkrCrvHyperbolaData) == 224);
template <> inline constexpr bool YkrIsPlain<YkrCrvHyperbolaData> = true;

struct YkrCrvParabolaData {
    std::uint16_t StructSize = sizeof(YkrCrvParabolaData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    double Focal{};
    std::uint8_t ParamType{};
};
static_assert(sizeof(YkrCrvParabolaData) == 216);
template <> inline constexpr bool YkrIsPlain<YkrCrvParabolaData> = true;

struct YkrCrvPolyLineData {
    std::uint16_t StructSize = sizeof(YkrCrvPolyLineData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    std::uint32_t PtCount{};
    YkrVector3dData* Pts{};
};
static_assert(sizeof(YkrCrvPolyLineData) == 216);
template <class Visitor> void VisitBuffers(YkrCrvPolyLineData& data, Visitor& visit) {
    visit.Embedded(data.Trsf, data.Param);
    visit.Arrays(data.PtCount, data.Pts);
}

struct YkrCrvOffsetData {
    std::uint16_t StructSize = sizeof(YkrCrvOffsetData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrHandle BasisCurve{};
    double Offset{};
    YkrVector3dData Vector;
};
static_assert(sizeof(YkrCrvOffsetData) == 248);
template <> inline constexpr bool YkrIsPlain<YkrCrvOffsetData> = true;

struct YkrCrvTransformData {
    std::uint16_t StructSize = sizeof(YkrCrvTransformData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrHandle TransformationFunction{};
    YkrHandle BasisCurve{};
};
static_assert(sizeof(YkrCrvTransformData) == 216);
template <> inline constexpr bool YkrIsPlain<YkrCrvTransformData> = true;

struct YkrCrvCompositeData {
    std::uint16_t StructSize = sizeof(YkrCrvCompositeData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    std::uint32_t CurveCount{};
    YkrHandle* Curves{};
    YkrBool* Senses{};
    YkrBool Closed{};
};
static_assert(sizeof(YkrCrvCompositeData) == 232);
static_assert(offsetof(YkrCrvCompositeData, Senses) == 216);
template <class Visitor> void VisitBuffers(YkrCrvCompositeData& data, Visitor& visit) {
    visit.Embedded(data.Trsf, data.Param);
    visit.Arrays(data.CurveCount, data.Curves, data.Senses);
}

struct YkrCrvEquationData {
    std::uint16_t StructSize = sizeof(YkrCrvEquationData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrIntervalData MaxInterval;
    YkrHandle FunctionX{};
    YkrHandle FunctionY{};
    YkrHandle FunctionZ{};
};
static_assert(sizeof(YkrCrvEquationData) == 248);
template <> inline constexpr bool YkrIsPlain<YkrCrvEquationData> = true;

struct YkrCrvHelixPitchCstData {
    std::uint16_t StructSize = sizeof(YkrCrvHelixPitchCstData);
    YkrBool TrigonometricOrientation{};
    YkrVector3dData StartPoint;
    YkrVector3dData Origin;
    YkrVector3dData Direction;
    double Pitch{};
    double RadiusEvolution{};
};
static_assert(sizeof(YkrCrvHelixPitchCstData) == 120);
template <> inline constexpr bool YkrIsPlain<YkrCrvHelixPitchCstData> = true;

struct YkrCrvHelixPitchVarData {
    std::uint16_t StructSize = sizeof(YkrCrvHelixPitchVarData);
    YkrBool TrigonometricOrientation{};
    YkrVector3dData StartPoint;
    YkrVector3dData UnitZ;
    YkrVector3dData UnitU;
    YkrHandle RadiusLaw{};
    YkrHandle ZLaw{};
    YkrHandle ThetaLaw{};
    double RatioU{};
    double RatioV{};
    double RatioZ{};
    double Theta0{};
};
static_assert(sizeof(YkrCrvHelixPitchVarData) == 160);
template <> inline constexpr bool YkrIsPlain<YkrCrvHelixPitchVarData> = true;

struct YkrCrvHelixData {
    std::uint16_t StructSize = sizeof(YkrCrvHelixData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrEHelixType Type{};
    YkrCrvHelixPitchCstData CstHelixData;
    YkrCrvHelixPitchVarData VarHelixData;
};
static_assert(sizeof(YkrCrvHelixData) == 488);
static_assert(offsetof(YkrCrvHelixData, VarHelixData) == 328);
template <> inline constexpr bool YkrIsPlain<YkrCrvHelixData> = true;

struct YkrCrossingPointsCrvIntersectionData {
    std::uint16_t StructSize = sizeof(YkrCrossingPointsCrvIntersectionData);
    YkrVector3dData Position;
    YkrVector2dData UVPosition1;
    YkrVector2dData UVPosition2;
    YkrVector3dData Tangent;
    double Parameter{};
    double Scale{};
    std::uint8_t Flags{};
};
static_assert(sizeof(YkrCrossingPointsCrvIntersectionData) == 144);
template <> inline constexpr bool YkrIsPlain<YkrCrossingPointsCrvIntersectionData> = true;

struct YkrCrvIntersectionData {
    std::uint16_t StructSize = sizeof(YkrCrvIntersectionData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrHandle Surface1{};
    YkrHandle Surface2{};
    YkrBool SensSurface1{};
    YkrBool SensSurface2{};
    YkrBool Sens{};
    std::uint32_t CrossingPtCount{};
    YkrCrossingPointsCrvIntersectionData* CrossingPts{};
    YkrVector3dData StartLimitPoint;
    YkrEIntersectionLimitType StartLimitType{};
    YkrVector3dData EndLimitPoint;
    YkrEIntersectionLimitType EndLimitType{};
    double ChordalError{};
    double AngularError{};
    YkrBool ParameterizationDefinitionRespected{};
};
static_assert(sizeof(YkrCrvIntersectionData) == 336);
static_assert(offsetof(YkrCrvIntersectionData, CrossingPtCount) == 220);
static_assert(offsetof(YkrCrvIntersectionData, EndLimitType) == 304);
template <class Visitor> void VisitBuffers(YkrCrvIntersectionData& data, Visitor& visit) {
    visit.Embedded(data.Trsf, data.Param, data.StartLimitPoint, data.EndLimitPoint);
    visit.Arrays(data.CrossingPtCount, data.CrossingPts);
}

struct YkrCrvBlend02BoundaryData {
    std::uint16_t StructSize = sizeof(YkrCrvBlend02BoundaryData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrHandle BlendSurface{};
    std::uint32_t Blend{};
    std::uint32_t CrossingPtCount{};
    YkrVector3dData* CrossingPts{};
    double ChordalError{};
    double AngularError{};
    YkrHandle BoundingSurface{};
    YkrBool BoundingSurfaceSens{};
    YkrBool IntersectionOrder{};
    YkrBool IntersectionCurveSens{};
    double BaseParameter{};
    double BaseScale{};
    YkrVector3dData StartLimitPoint;
    YkrEIntersectionLimitType StartLimitType{};
    YkrVector3dData EndLimitPoint;
    YkrEIntersectionLimitType EndLimitType{};
};
static_assert(sizeof(YkrCrvBlend02BoundaryData) == 352);
static_assert(offsetof(YkrCrvBlend02BoundaryData, CrossingPtCount) == 212);
static_assert(offsetof(YkrCrvBlend02BoundaryData, IntersectionCurveSens) == 250);
static_assert(offsetof(YkrCrvBlend02BoundaryData, EndLimitType) == 344);
template <class Visitor> void VisitBuffers(YkrCrvBlend02BoundaryData& data, Visitor& visit) {
    visit.Embedded(data.Trsf, data.Param, data.StartLimitPoint, data.EndLimitPoint);
    visit.Arrays(data.CrossingPtCount, data.CrossingPts);
}

struct YkrCrvOnSurfData {
    std::uint16_t StructSize = sizeof(YkrCrvOnSurfData);
    YkrBool Is2D{};
    YkrMiscCartesianTransformationData Trsf;
    YkrParameterizationData Param;
    YkrHandle UVCurve{};
    YkrHandle Surface{};
};
static_assert(sizeof(YkrCrvOnSurfData) == 216);
template <> inline constexpr bool YkrIsPlain<YkrCrvOnSurfData> = true;
