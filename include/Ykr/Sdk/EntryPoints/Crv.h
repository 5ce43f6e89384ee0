#pragma once

#include <Ykr/Sdk/Core.h>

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
    X(YkrCrvLineGet, YkrUnknownPrototype) \
    X(YkrCrvLineCreate, YkrUnknownPrototype) \
    X(YkrCrvCircleGet, YkrUnknownPrototype) \
    X(YkrCrvCircleCreate, YkrUnknownPrototype) \
    X(YkrCrvEllipseGet, YkrUnknownPrototype) \
    X(YkrCrvEllipseCreate, YkrUnknownPrototype) \
    X(YkrCrvParabolaGet, YkrUnknownPrototype) \
    X(YkrCrvParabolaCreate, YkrUnknownPrototype) \
    X(YkrCrvHyperbolaGet, YkrUnknownPrototype) \
    X(YkrCrvHyperbolaCreate, YkrUnknownPrototype) \
    X(YkrCrvPolyLineGet, YkrUnknownPrototype) \
    X(YkrCrvPolyLineCreate, YkrUnknownPrototype) \
    X(YkrCrvCompositeGet, YkrUnknownPrototype) \
    X(YkrCrvCompositeCreate, YkrUnknownPrototype) \
    X(YkrCrvEquationGet, YkrUnknownPrototype) \
    X(YkrCrvEquationCreate, YkrUnknownPrototype) \
    X(YkrCrvTransformGet, YkrUnknownPrototype) \
    X(YkrCrvTransformCreate, YkrUnknownPrototype) \
    X(YkrCrvOnSurfGet, YkrUnknownPrototype) \
    X(YkrCrvOnSurfCreate, YkrUnknownPrototype) \
    X(YkrCrvOffsetGet, YkrUnknownPrototype) \
    X(YkrCrvOffsetCreate, YkrUnknownPrototype) \
    X(YkrCrvHelixGet, YkrUnknownPrototype) \
    X(YkrCrvHelixCreate, YkrUnknownPrototype) \
    X(YkrCrvIntersectionGet, YkrUnknownPrototype) \
    X(YkrCrvIntersectionCreate, YkrUnknownPrototype) \
    X(YkrCrvBlend02BoundaryGet, YkrUnknownPrototype) \
    X(YkrCrvBlend02BoundaryCreate, YkrUnknownPrototype)
// clang-format on

YKR_CRV_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
