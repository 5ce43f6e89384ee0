#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_SURF_ENTRY_POINTS(X) \
    X(YkrSurfEvaluate, YkrUnknownPrototype) \
    X(YkrSurfIsDegenerated, YkrUnknownPrototype) \
    X(YkrSurfIsPeriodic, YkrUnknownPrototype) \
    X(YkrSurfIsG1Continuous, YkrUnknownPrototype) \
    X(YkrSurfProjectPoint, YkrUnknownPrototype) \
    X(YkrSurfLocalProjectPoint, YkrUnknownPrototype) \
    X(YkrSurfEvaluateNormal, YkrUnknownPrototype) \
    X(YkrSurfNurbsGet, YkrUnknownPrototype) \
    X(YkrSurfNurbsCreate, YkrUnknownPrototype) \
    X(YkrSurfBaseGetAsNurbs, YkrUnknownPrototype) \
    X(YkrSurfSphereGet, YkrUnknownPrototype) \
    X(YkrSurfSphereCreate, YkrUnknownPrototype) \
    X(YkrSurfCylinderGet, YkrUnknownPrototype) \
    X(YkrSurfCylinderCreate, YkrUnknownPrototype) \
    X(YkrSurfTorusGet, YkrUnknownPrototype) \
    X(YkrSurfTorusCreate, YkrUnknownPrototype) \
    X(YkrSurfRevolutionGet, YkrUnknownPrototype) \
    X(YkrSurfRevolutionCreate, YkrUnknownPrototype) \
    X(YkrSurfExtrusionGet, YkrUnknownPrototype) \
    X(YkrSurfExtrusionCreate, YkrUnknownPrototype) \
    X(YkrSurfOffsetGet, YkrUnknownPrototype) \
    X(YkrSurfOffsetCreate, YkrUnknownPrototype) \
    X(YkrSurfPlaneGet, YkrUnknownPrototype) \
    X(YkrSurfPlaneCreate, YkrUnknownPrototype) \
    X(YkrSurfBlend01Get, YkrUnknownPrototype) \
    X(YkrSurfBlend01Create, YkrUnknownPrototype) \
    X(YkrSurfBlend02Get, YkrUnknownPrototype) \
    X(YkrSurfBlend02Create, YkrUnknownPrototype) \
    X(YkrSurfBlend03Get, YkrUnknownPrototype) \
    X(YkrSurfBlend03Create, YkrUnknownPrototype) \
    X(YkrSurfConeGet, YkrUnknownPrototype) \
    X(YkrSurfConeCreate, YkrUnknownPrototype) \
    X(YkrSurfCylindricalGet, YkrUnknownPrototype) \
    X(YkrSurfCylindricalCreate, YkrUnknownPrototype) \
    X(YkrSurfRuledGet, YkrUnknownPrototype) \
    X(YkrSurfRuledCreate, YkrUnknownPrototype) \
    X(YkrSurfPipeGet, YkrUnknownPrototype) \
    X(YkrSurfPipeCreate, YkrUnknownPrototype) \
    X(YkrSurfTransformGet, YkrUnknownPrototype) \
    X(YkrSurfTransformCreate, YkrUnknownPrototype) \
    X(YkrSurfFromCurvesGet, YkrUnknownPrototype) \
    X(YkrSurfFromCurvesCreate, YkrUnknownPrototype)
// clang-format on

YKR_SURF_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
