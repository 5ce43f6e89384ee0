#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Crv.h>

// clang-format off
#define YKR_CRV_ENTRY_POINTS(X) \
    X(YkrCrvGetInterval, YkrUnknownPrototype) \
    X(YkrCrvEvaluate, YkrUnknownPrototype) \
    X(YkrCrvEvaluatePointAndNormal, YkrUnknownPrototype) \
    X(YkrCrvIsPeriodic, YkrUnknownPrototype) \
    X(YkrCrvProjectPoint, YkrUnknownPrototype) \
    X(YkrCrvLocalProjectPoint, YkrUnknownPrototype) \
    X(YkrCrvNurbsGet, YkrUnknownPrototype) \
    X(YkrCrvNurbsCreate, YkrUnknownPrototype) \
    X(YkrCrvBaseGetAsNurbs, YkrUnknownPrototype) \
    X(YkrCrvLineGet, YkrGet<YkrCrvLineData>) \
    X(YkrCrvLineCreate, YkrCreate<YkrCrvLineData>) \
    X(YkrCrvCircleGet, YkrGet<YkrCrvCircleData>) \
    X(YkrCrvCircleCreate, YkrCreate<YkrCrvCircleData>) \
    X(YkrCrvEllipseGet, YkrGet<YkrCrvEllipseData>) \
    X(YkrCrvEllipseCreate, YkrCreate<YkrCrvEllipseData>) \
    X(YkrCrvParabolaGet, YkrGet<YkrCrvParabolaData>) \
    X(YkrCrvParabolaCreate, YkrCreate<YkrCrvParabolaData>) \
    X(YkrCrvHyperbolaGet, YkrGet<YkrCrvHyperbolaData>) \
    X(YkrCrvHyperbolaCreate, YkrCreate<YkrCrvHyperbolaData>) \
    X(YkrCrvPolyLineGet, YkrGet<YkrCrvPolyLineData>) \
    X(YkrCrvPolyLineCreate, YkrCreate<YkrCrvPolyLineData>) \
    X(YkrCrvCompositeGet, YkrGet<YkrCrvCompositeData>) \
    X(YkrCrvCompositeCreate, YkrCreate<YkrCrvCompositeData>) \
    X(YkrCrvEquationGet, YkrGet<YkrCrvEquationData>) \
    X(YkrCrvEquationCreate, YkrCreate<YkrCrvEquationData>) \
    X(YkrCrvTransformGet, YkrGet<YkrCrvTransformData>) \
    X(YkrCrvTransformCreate, YkrCreate<YkrCrvTransformData>) \
    X(YkrCrvOnSurfGet, YkrGet<YkrCrvOnSurfData>) \
    X(YkrCrvOnSurfCreate, YkrCreate<YkrCrvOnSurfData>) \
    X(YkrCrvOffsetGet, YkrGet<YkrCrvOffsetData>) \
    X(YkrCrvOffsetCreate, YkrCreate<YkrCrvOffsetData>) \
    X(YkrCrvHelixGet, YkrGet<YkrCrvHelixData>) \
    X(YkrCrvHelixCreate, YkrCreate<YkrCrvHelixData>) \
    X(YkrCrvIntersectionGet, YkrGet<YkrCrvIntersectionData>) \
    X(YkrCrvIntersectionCreate, YkrCreate<YkrCrvIntersectionData>) \
    X(YkrCrvBlend02BoundaryGet, YkrGet<YkrCrvBlend02BoundaryData>) \
    X(YkrCrvBlend02BoundaryCreate, YkrCreate<YkrCrvBlend02BoundaryData>)
// clang-format on

YKR_CRV_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
