/*
 * Stores NURBS curves and surfaces as flat arrays of control points, weights and knots. A curve
 * has one count for each array, while a surface derives the number of points and weights from its
 * two grid sizes. VisitBuffers reports the arrays along with these counts.
 */
#pragma once

#include <Ykr/Sdk/Values.h>

enum YkrEKnotType : std::int32_t {};
enum YkrEBSplineCurveForm : std::int32_t {};
enum YkrEBSplineSurfaceForm : std::int32_t {};

/// The three counts are independent of each other.
struct YkrCrvNurbsData {
    std::uint16_t StructSize = sizeof(YkrCrvNurbsData);
    YkrBool Is2D{};
    YkrBool Rational{};
    std::uint32_t Degree{};
    std::uint32_t CtrlPtsSize{};
    YkrVector3dData* CtrlPts{};
    std::uint32_t WeightsSize{};
    double* Weights{};
    std::uint32_t KnotsSize{};
    double* Knots{};
    YkrEKnotType KnotType{};
    YkrEBSplineCurveForm CurveForm{};
};
// The offset check guards the order of the two trailing enumerations: swapping them would put
// KnotType at 60 with the size still 64.
static_assert(sizeof(YkrCrvNurbsData) == 64 && offsetof(YkrCrvNurbsData, KnotType) == 56);

template <class Visitor> void VisitBuffers(YkrCrvNurbsData& curve, Visitor& visit) {
    visit.Arrays(curve.CtrlPtsSize, curve.CtrlPts);
    visit.Arrays(curve.WeightsSize, curve.Weights);
    visit.Arrays(curve.KnotsSize, curve.Knots);
}

/// The control point (u, v) and its weight are at index `u * ControlPointsVSize + v`.
struct YkrSurfNurbsData {
    std::uint16_t StructSize = sizeof(YkrSurfNurbsData);
    YkrEKnotType KnotType{};
    YkrEBSplineSurfaceForm SurfaceForm{};
    std::uint32_t UDegree{};
    std::uint32_t VDegree{};
    std::uint32_t UKnotsSize{};
    std::uint32_t VKnotsSize{};
    std::uint32_t ControlPointsUSize{};
    std::uint32_t ControlPointsVSize{};
    // With sizes 3 in U and 4 in V there are 12 points, and the point (2, 1) is at 2 * 4 + 1 = 9.
    double* UKnots{};
    double* VKnots{};
    double* Weights{}; ///< Null unless the surface is rational.
    YkrVector3dData* ControlPoints{};
};
static_assert(sizeof(YkrSurfNurbsData) == 72 && offsetof(YkrSurfNurbsData, UKnots) == 40);

template <class Visitor> void VisitBuffers(YkrSurfNurbsData& surface, Visitor& visit) {
    visit.Arrays(surface.UKnotsSize, surface.UKnots);
    visit.Arrays(surface.VKnotsSize, surface.VKnots);
    visit.Grids(surface.ControlPointsUSize, surface.ControlPointsVSize, surface.Weights, surface.ControlPoints);
    // Weights shares the grid size with the control points, so a count of 0 cannot signal that it
    // is absent. This call tells the visitor that null is allowed even when the grid has points.
    visit.MayBeNull(surface.Weights);
}
