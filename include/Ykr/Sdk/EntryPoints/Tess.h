#pragma once

#include <Ykr/Sdk/Tess.h>

// clang-format off
#define YKR_TESS_ENTRY_POINTS(X) \
    X(YkrTessBaseGet, YkrGet<YkrTessBaseData>) \
    X(YkrTessBaseSet, YkrSet<YkrTessBaseData>) \
    X(YkrTessBaseSetNoHash, YkrSet<YkrTessBaseData>) \
    X(YkrTess3DGet, YkrGet<YkrTess3DData>) \
    X(YkrTess3DCreate, YkrCreate<YkrTess3DData>) \
    X(YkrTess3DWireGet, YkrGet<YkrTess3DWireData>) \
    X(YkrTess3DWireCreate, YkrCreate<YkrTess3DWireData>) \
    X(YkrTessMarkupGet, YkrGet<YkrTessMarkupData>) \
    X(YkrTessMarkupCreate, YkrCreate<YkrTessMarkupData>) \
    X(YkrTessInitialize, YkrUnknownPrototype) \
    X(YkrTessFaceInitialize, YkrUnknownPrototype) \
    X(YkrTessSetParameters, YkrUnknownPrototype) \
    X(YkrTessSetVertexCount, YkrUnknownPrototype) \
    X(YkrTessSetNormalCount, YkrUnknownPrototype) \
    X(YkrTessSetUVCount, YkrUnknownPrototype) \
    X(YkrTessSetEdgeCount, YkrUnknownPrototype) \
    X(YkrTessInsertVertex, YkrUnknownPrototype) \
    X(YkrTessInsertNormal, YkrUnknownPrototype) \
    X(YkrTessInsertTexture, YkrUnknownPrototype) \
    X(YkrTessInsertTriangle, YkrUnknownPrototype) \
    X(YkrTessInsertEdge, YkrUnknownPrototype) \
    X(YkrTessFaceTerminate, YkrUnknownPrototype) \
    X(YkrTessTerminate, YkrUnknownPrototype) \
    X(YkrTessAbort, YkrUnknownPrototype) \
    X(YkrTessInsertStripe, YkrUnknownPrototype) \
    X(YkrTessInsertTriangleVertexColor, YkrUnknownPrototype) \
    X(YkrTessWireInitialize, YkrUnknownPrototype) \
    X(YkrTessWireInsertVertex, YkrUnknownPrototype) \
    X(YkrTessWireInsertSegment, YkrUnknownPrototype) \
    X(YkrTessWireTerminate, YkrUnknownPrototype) \
    X(YkrTessWireAbort, YkrUnknownPrototype) \
    X(YkrTessMkpInitialize, YkrUnknownPrototype) \
    X(YkrTessMkpSetLabel, YkrUnknownPrototype) \
    X(YkrTessMkpSetColor, YkrUnknownPrototype) \
    X(YkrTessMkpBeginPolyLine, YkrUnknownPrototype) \
    X(YkrTessMkpAddPolyLinePoint, YkrUnknownPrototype) \
    X(YkrTessMkpEndPolyLine, YkrUnknownPrototype) \
    X(YkrTessMkpBeginTriangles, YkrUnknownPrototype) \
    X(YkrTessMkpAddTriangle, YkrUnknownPrototype) \
    X(YkrTessMkpEndTriangles, YkrUnknownPrototype) \
    X(YkrTessMkpBeginPoints, YkrUnknownPrototype) \
    X(YkrTessMkpAddPoint, YkrUnknownPrototype) \
    X(YkrTessMkpEndPoints, YkrUnknownPrototype) \
    X(YkrTessMkpBeginMatrixMode, YkrUnknownPrototype) \
    X(YkrTessMkpEndMatrixMode, YkrUnknownPrototype) \
    X(YkrTessMkpSetFont, YkrUnknownPrototype) \
    X(YkrTessMkpSetText, YkrUnknownPrototype) \
    X(YkrTessMkpTerminate, YkrUnknownPrototype)
// clang-format on

YKR_TESS_ENTRY_POINTS(YKR_DECLARE_ENTRY_POINT)
