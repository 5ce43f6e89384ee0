#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Nurbs.h>
#include <Ykr/Sdk/Surf.h>

// clang-format off
#define YKR_SURF_ENTRY_POINTS(X) \
    X(YkrSurfEvaluate, \
      YkrStatus(YkrHandle surface, const YkrVector2dData* uv, std::uint32_t derivativeOrder, YkrVector3dData* points)) \
    X(YkrSurfIsDegenerated, \
      YkrStatus(YkrHandle surface, const YkrVector2dData* uv, double tolerance, YkrBool* firstFlag, \
                YkrBool* secondFlag)) \
    X(YkrSurfIsPeriodic, YkrStatus(YkrHandle surface, YkrBool* firstFlag, YkrBool* secondFlag)) \
    X(YkrSurfIsG1Continuous, \
      YkrStatus(YkrHandle surface, const YkrVector2dData* uv, double tolerance, YkrBool* firstFlag, \
                YkrBool* secondFlag)) \
    X(YkrSurfProjectPoint, \
      YkrStatus(YkrHandle surface, const YkrVector3dData* point, std::uint32_t* count, YkrVector2dData** solutions, \
                double** distances)) \
    X(YkrSurfLocalProjectPoint, \
      YkrStatus(YkrHandle surface, const YkrVector3dData* point, const YkrVector2dData* start, YkrBool* flag, \
                YkrVector2dData* solution, double* distance)) \
    X(YkrSurfEvaluateNormal, YkrStatus(YkrHandle surface, const YkrVector2dData* uv, YkrVector3dData* normal)) \
    X(YkrSurfNurbsGet, YkrGet<YkrSurfNurbsData>) \
    X(YkrSurfNurbsCreate, YkrCreate<YkrSurfNurbsData>) \
    X(YkrSurfBaseGetAsNurbs, \
      YkrStatus(YkrHandle surface, double tolerance, std::int32_t flag, YkrSurfNurbsData* nurbs)) \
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
