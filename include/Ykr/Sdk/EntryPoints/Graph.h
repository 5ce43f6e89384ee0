#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Graph.h>
#include <Ykr/Sdk/Scene.h>

// clang-format off
#define YKR_GRAPH_ENTRY_POINTS(X) \
    X(YkrGraphCameraGet, YkrGet<YkrGraphCameraData>) \
    X(YkrGraphCameraCreate, YkrCreate<YkrGraphCameraData>) \
    X(YkrGraphAmbientLightGet, YkrGet<YkrGraphAmbientLightData>) \
    X(YkrGraphAmbientLightCreate, YkrCreate<YkrGraphAmbientLightData>) \
    X(YkrGraphPointLightGet, YkrGet<YkrGraphPointLightData>) \
    X(YkrGraphPointLightCreate, YkrCreate<YkrGraphPointLightData>) \
    X(YkrGraphSpotLightGet, YkrGet<YkrGraphSpotLightData>) \
    X(YkrGraphSpotLightCreate, YkrCreate<YkrGraphSpotLightData>) \
    X(YkrGraphDirectionalLightGet, YkrGet<YkrGraphDirectionalLightData>) \
    X(YkrGraphDirectionalLightCreate, YkrCreate<YkrGraphDirectionalLightData>) \
    X(YkrGraphSceneDisplayParametersGet, YkrGet<YkrGraphSceneDisplayParametersData>) \
    X(YkrGraphSceneDisplayParametersCreate, YkrCreate<YkrGraphSceneDisplayParametersData>) \
    X(YkrGraphTextureTransformationGet, YkrGet<YkrGraphTextureTransformationData>) \
    X(YkrGraphTextureTransformationCreate, YkrCreate<YkrGraphTextureTransformationData>) \
    X(YkrGraphTextureTransformationData2DCreate, YkrUnknownPrototype)
// clang-format on

YKR_GRAPH_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
