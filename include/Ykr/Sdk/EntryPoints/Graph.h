#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Graph.h>

// clang-format off
#define YKR_GRAPH_ENTRY_POINTS(X) \
    X(YkrGraphCameraGet, YkrUnknownPrototype) \
    X(YkrGraphCameraCreate, YkrUnknownPrototype) \
    X(YkrGraphAmbientLightGet, YkrUnknownPrototype) \
    X(YkrGraphAmbientLightCreate, YkrUnknownPrototype) \
    X(YkrGraphPointLightGet, YkrUnknownPrototype) \
    X(YkrGraphPointLightCreate, YkrUnknownPrototype) \
    X(YkrGraphSpotLightGet, YkrUnknownPrototype) \
    X(YkrGraphSpotLightCreate, YkrUnknownPrototype) \
    X(YkrGraphDirectionalLightGet, YkrUnknownPrototype) \
    X(YkrGraphDirectionalLightCreate, YkrUnknownPrototype) \
    X(YkrGraphSceneDisplayParametersGet, YkrUnknownPrototype) \
    X(YkrGraphSceneDisplayParametersCreate, YkrUnknownPrototype) \
    X(YkrGraphTextureTransformationGet, YkrGet<YkrGraphTextureTransformationData>) \
    X(YkrGraphTextureTransformationCreate, YkrCreate<YkrGraphTextureTransformationData>) \
    X(YkrGraphTextureTransformationData2DCreate, YkrUnknownPrototype)
// clang-format on

YKR_GRAPH_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
