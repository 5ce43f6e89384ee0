#pragma once

#include <Ykr/Sdk/Core.h>

// clang-format off
#define YKR_TOPO_ENTRY_POINTS(X) \
    X(YkrTopoItemOwnersManagerGet, YkrUnknownPrototype) \
    X(YkrTopoItemOwnersGet, YkrUnknownPrototype) \
    X(YkrTopoBodyGet, YkrUnknownPrototype) \
    X(YkrTopoBodySet, YkrUnknownPrototype) \
    X(YkrTopoContextGet, YkrUnknownPrototype) \
    X(YkrTopoContextCreate, YkrUnknownPrototype) \
    X(YkrTopoSingleWireBodyGet, YkrUnknownPrototype) \
    X(YkrTopoSingleWireBodyCreate, YkrUnknownPrototype) \
    X(YkrTopoBrepDataGet, YkrUnknownPrototype) \
    X(YkrTopoBrepDataCreate, YkrUnknownPrototype) \
    X(YkrTopoBrepDataGetFaces, YkrUnknownPrototype) \
    X(YkrTopoBrepDataGetEdges, YkrUnknownPrototype) \
    X(YkrTopoConnexGet, YkrUnknownPrototype) \
    X(YkrTopoConnexCreate, YkrUnknownPrototype) \
    X(YkrTopoShellGet, YkrUnknownPrototype) \
    X(YkrTopoShellCreate, YkrUnknownPrototype) \
    X(YkrTopoFaceGet, YkrUnknownPrototype) \
    X(YkrTopoFaceCreate, YkrUnknownPrototype) \
    X(YkrTopoFaceGetShellAndOrientation, YkrUnknownPrototype) \
    X(YkrTopoFaceGetShell, YkrUnknownPrototype) \
    X(YkrTopoLoopGet, YkrUnknownPrototype) \
    X(YkrTopoLoopCreate, YkrUnknownPrototype) \
    X(YkrTopoLoopGetFace, YkrUnknownPrototype) \
    X(YkrTopoCoEdgeGet, YkrUnknownPrototype) \
    X(YkrTopoCoEdgeCreate, YkrUnknownPrototype) \
    X(YkrTopoCoEdgeSetNeighbour, YkrUnknownPrototype) \
    X(YkrTopoCoedgeGetLoop, YkrUnknownPrototype) \
    X(YkrTopoEdgeGet, YkrUnknownPrototype) \
    X(YkrTopoEdgeCreate, YkrUnknownPrototype) \
    X(YkrTopoEdgeGetCoEdges, YkrUnknownPrototype) \
    X(YkrTopoEdgeGetSurfaces, YkrUnknownPrototype) \
    X(YkrTopoEdgeGetOrCompute3DCurve, YkrUnknownPrototype) \
    X(YkrTopoWireEdgeGet, YkrUnknownPrototype) \
    X(YkrTopoWireEdgeCreate, YkrUnknownPrototype) \
    X(YkrTopoUniqueVertexGet, YkrUnknownPrototype) \
    X(YkrTopoUniqueVertexCreate, YkrUnknownPrototype) \
    X(YkrTopoMultipleVertexGet, YkrUnknownPrototype) \
    X(YkrTopoMultipleVertexCreate, YkrUnknownPrototype) \
    X(YkrTopoFaceLiftCurves, YkrUnknownPrototype) \
    X(YkrTopoFaceSetSurface, YkrUnknownPrototype) \
    X(YkrTopoEdgeSetCurve, YkrUnknownPrototype) \
    X(YkrTopoCoEdgeSetUVCurve, YkrUnknownPrototype)
// clang-format on

YKR_TOPO_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
