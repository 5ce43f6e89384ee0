#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Surf.h>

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
    X(YkrSurfSphereGet, YkrGet<YkrSurfSphereData>) \
    X(YkrSurfSphereCreate, YkrCreate<YkrSurfSphereData>) \
    X(YkrSurfCylinderGet, YkrGet<YkrSurfCylinderData>) \
    X(YkrSurfCylinderCreate, YkrCreate<YkrSurfCylinderData>) \
    X(YkrSurfTorusGet, YkrGet<YkrSurfTorusData>) \
    X(YkrSurfTorusCreate, YkrCreate<YkrSurfTorusData>) \
    X(YkrSurfRevolutionGet, YkrGet<YkrSurfRevolutionData>) \
    X(YkrSurfRevolutionCreate, YkrCreate<YkrSurfRevolutionData>) \
    X(YkrSurfExtrusionGet, YkrGet<YkrSurfExtrusionData>) \
    X(YkrSurfExtrusionCreate, YkrCreate<YkrSurfExtrusionData>) \
    X(YkrSurfOffsetGet, YkrGet<YkrSurfOffsetData>) \
    X(YkrSurfOffsetCreate, YkrCreate<YkrSurfOffsetData>) \
    X(YkrSurfPlaneGet, YkrGet<YkrSurfPlaneData>) \
    X(YkrSurfPlaneCreate, YkrCreate<YkrSurfPlaneData>) \
    X(YkrSurfBlend01Get, YkrGet<YkrSurfBlend01Data>) \
    X(YkrSurfBlend01Create, YkrCreate<YkrSurfBlend01Data>) \
    X(YkrSurfBlend02Get, YkrGet<YkrSurfBlend02Data>) \
    X(YkrSurfBlend02Create, YkrCreate<YkrSurfBlend02Data>) \
    X(YkrSurfBlend03Get, YkrGet<YkrSurfBlend03Data>) \
    X(YkrSurfBlend03Create, YkrCreate<YkrSurfBlend03Data>) \
    X(YkrSurfConeGet, YkrGet<YkrSurfConeData>) \
    X(YkrSurfConeCreate, YkrCreate<YkrSurfConeData>) \
    X(YkrSurfCylindricalGet, YkrGet<YkrSurfCylindricalData>) \
    X(YkrSurfCylindricalCreate, YkrCreate<YkrSurfCylindricalData>) \
    X(YkrSurfRuledGet, YkrGet<YkrSurfRuledData>) \
    X(YkrSurfRuledCreate, YkrCreate<YkrSurfRuledData>) \
    X(YkrSurfPipeGet, YkrGet<YkrSurfPipeData>) \
    X(YkrSurfPipeCreate, YkrCreate<YkrSurfPipeData>) \
    X(YkrSurfTransformGet, YkrGet<YkrSurfTransformData>) \
    X(YkrSurfTransformCreate, YkrCreate<YkrSurfTransformData>) \
    X(YkrSurfFromCurvesGet, YkrGet<YkrSurfFromCurvesData>) \
    X(YkrSurfFromCurvesCreate, YkrCreate<YkrSurfFromCurvesData>)
// clang-format on

YKR_SURF_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
