#pragma once

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/Topo.h>

// clang-format off
#define YKR_TOPO_ENTRY_POINTS(X) \
    X(YkrTopoItemOwnersManagerGet, YkrUnknownPrototype) \
    X(YkrTopoItemOwnersGet, YkrUnknownPrototype) \
    X(YkrTopoBodyGet, YkrGet<YkrTopoBodyData>) \
    X(YkrTopoBodySet, YkrSet<YkrTopoBodyData>) \
    X(YkrTopoContextGet, YkrGet<YkrTopoContextData>) \
    X(YkrTopoContextCreate, YkrCreate<YkrTopoContextData>) \
    X(YkrTopoSingleWireBodyGet, YkrGet<YkrTopoSingleWireBodyData>) \
    X(YkrTopoSingleWireBodyCreate, YkrCreate<YkrTopoSingleWireBodyData>) \
    X(YkrTopoBrepDataGet, YkrGet<YkrTopoBrepDataData>) \
    X(YkrTopoBrepDataCreate, YkrCreate<YkrTopoBrepDataData>) \
    X(YkrTopoBrepDataGetFaces, YkrStatus(YkrHandle brep, std::uint32_t* count, YkrHandle** faces)) \
    X(YkrTopoBrepDataGetEdges, YkrStatus(YkrHandle brep, std::uint32_t* count, YkrHandle** edges)) \
    X(YkrTopoConnexGet, YkrGet<YkrTopoConnexData>) \
    X(YkrTopoConnexCreate, YkrCreate<YkrTopoConnexData>) \
    X(YkrTopoShellGet, YkrGet<YkrTopoShellData>) \
    X(YkrTopoShellCreate, YkrCreate<YkrTopoShellData>) \
    X(YkrTopoFaceGet, YkrGet<YkrTopoFaceData>) \
    X(YkrTopoFaceCreate, YkrCreate<YkrTopoFaceData>) \
    X(YkrTopoFaceGetShellAndOrientation, \
      YkrStatus(YkrHandle brep, YkrHandle face, YkrHandle* shell, std::uint8_t* orientation)) \
    X(YkrTopoFaceGetShell, YkrStatus(YkrHandle brep, YkrHandle face, YkrHandle* shell)) \
    X(YkrTopoLoopGet, YkrGet<YkrTopoLoopData>) \
    X(YkrTopoLoopCreate, YkrCreate<YkrTopoLoopData>) \
    X(YkrTopoLoopGetFace, YkrStatus(YkrHandle brep, YkrHandle loop, YkrHandle* face)) \
    X(YkrTopoCoEdgeGet, YkrGet<YkrTopoCoEdgeData>) \
    X(YkrTopoCoEdgeCreate, YkrCreate<YkrTopoCoEdgeData>) \
    X(YkrTopoCoEdgeSetNeighbour, YkrUnknownPrototype) \
    X(YkrTopoCoedgeGetLoop, YkrStatus(YkrHandle coEdge, YkrHandle* loop)) \
    X(YkrTopoEdgeGet, YkrGet<YkrTopoEdgeData>) \
    X(YkrTopoEdgeCreate, YkrCreate<YkrTopoEdgeData>) \
    X(YkrTopoEdgeGetCoEdges, YkrStatus(YkrHandle brep, YkrHandle edge, std::uint32_t* count, YkrHandle** coEdges)) \
    X(YkrTopoEdgeGetSurfaces, YkrStatus(YkrHandle brep, YkrHandle edge, std::uint32_t* count, YkrHandle** surfaces)) \
    X(YkrTopoEdgeGetOrCompute3DCurve, YkrStatus(YkrHandle brep, YkrHandle edge, YkrHandle* curve)) \
    X(YkrTopoWireEdgeGet, YkrGet<YkrTopoWireEdgeData>) \
    X(YkrTopoWireEdgeCreate, YkrCreate<YkrTopoWireEdgeData>) \
    X(YkrTopoUniqueVertexGet, YkrGet<YkrTopoUniqueVertexData>) \
    X(YkrTopoUniqueVertexCreate, YkrCreate<YkrTopoUniqueVertexData>) \
    X(YkrTopoMultipleVertexGet, YkrGet<YkrTopoMultipleVertexData>) \
    X(YkrTopoMultipleVertexCreate, YkrCreate<YkrTopoMultipleVertexData>) \
    X(YkrTopoFaceLiftCurves, YkrUnknownPrototype) \
    X(YkrTopoFaceSetSurface, YkrUnknownPrototype) \
    X(YkrTopoEdgeSetCurve, YkrUnknownPrototype) \
    X(YkrTopoCoEdgeSetUVCurve, YkrUnknownPrototype)
// clang-format on

YKR_TOPO_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
