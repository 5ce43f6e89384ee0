#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Crv.h>
#include <Ykr/Sdk/Nurbs.h>

// clang-format off
#define YKR_CRV_ENTRY_POINTS(X) \
    X(YkrCrvGetInterval, YkrStatus(YkrHandle curve, YkrIntervalData* interval)) \
    X(YkrCrvEvaluate, YkrStatus(YkrHandle curve, double parameter, std::uint32_t count, YkrVector3dData* vectors)) \
    X(YkrCrvEvaluatePointAndNormal, \
      YkrStatus(YkrHandle curve, double parameter, std::uint32_t surfaceCount, const YkrHandle* surfaces, \
                std::uint32_t count, YkrVector3dData* points, YkrVector3dData* normals)) \
    X(YkrCrvIsPeriodic, YkrStatus(YkrHandle curve, YkrBool* periodic)) \
    X(YkrCrvProjectPoint, \
      YkrStatus(YkrHandle curve, const YkrVector3dData* point, std::uint32_t* count, double** parameters, \
                double** distances)) \
    X(YkrCrvLocalProjectPoint, \
      YkrStatus(YkrHandle curve, const YkrVector3dData* point, double input, YkrBool* flag, double* firstOutput, \
                double* secondOutput)) \
    X(YkrCrvNurbsGet, YkrGet<YkrCrvNurbsData>) \
    X(YkrCrvNurbsCreate, YkrCreate<YkrCrvNurbsData>) \
    X(YkrCrvBaseGetAsNurbs, YkrStatus(YkrHandle curve, double tolerance, std::int32_t flag, YkrCrvNurbsData* nurbs)) \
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
