#pragma once

#include <Ykr/Sdk/Core.h>

/// What every tessellation carries beside its own structure.
struct YkrTessBaseData {
    std::uint16_t StructSize = sizeof(YkrTessBaseData);
    YkrBool IsCalculated{};
    std::uint32_t CoordCount{}; ///< In doubles, three for each point.
    double* Coords{};
};
static_assert(sizeof(YkrTessBaseData) == 16);
template <class Visitor> void VisitBuffers(YkrTessBaseData& base, Visitor& visit) {
    visit.Arrays(base.CoordCount, base.Coords);
}

struct YkrTessFaceData {
    std::uint16_t StructSize = sizeof(YkrTessFaceData);
    std::uint32_t StyleIndexCount{};
    std::uint32_t* StyleIndexes{};
    std::uint32_t StartWire{};
    std::uint32_t SizesWiresCount{};
    std::uint32_t* SizesWires{};
    std::uint16_t UsedEntitiesFlags{};
    std::uint32_t StartTriangulated{};
    std::uint32_t SizesTriangulatedCount{};
    std::uint32_t* SizesTriangulated{};
    YkrBool IsRGBA{};
    std::uint32_t RGBAByteCount{};
    std::uint8_t* RGBAVertices{};
    std::uint16_t Behaviour{};
    std::uint32_t TextureCoordIndexesSize{};
};
static_assert(sizeof(YkrTessFaceData) == 80);
static_assert(offsetof(YkrTessFaceData, StartTriangulated) == 36 && offsetof(YkrTessFaceData, RGBAByteCount) == 60);
template <class Visitor> void VisitBuffers(YkrTessFaceData& face, Visitor& visit) {
    visit.Arrays(face.StyleIndexCount, face.StyleIndexes);
    visit.Arrays(face.SizesWiresCount, face.SizesWires);
    visit.Arrays(face.SizesTriangulatedCount, face.SizesTriangulated);
    visit.Arrays(face.RGBAByteCount, face.RGBAVertices);
}

struct YkrTess3DData {
    std::uint16_t StructSize = sizeof(YkrTess3DData);
    std::uint32_t HasFaces{};
    std::uint32_t NormalCount{}; ///< In doubles.
    double* Normals{};
    std::uint32_t WireIndexCount{};
    std::uint32_t* WireIndexes{};
    std::uint32_t TriangulatedIndexCount{};
    std::uint32_t* TriangulatedIndexes{};
    std::uint32_t FaceCount{};
    YkrTessFaceData* FaceTessData{};
    std::uint32_t TextureCoordCount{}; ///< In doubles.
    double* TextureCoords{};
    YkrBool MustRecalculateNormals{};
    std::uint8_t NormalsRecalculationFlags{};
    double CreaseAngle{};
};
static_assert(sizeof(YkrTess3DData) == 104);
static_assert(offsetof(YkrTess3DData, FaceTessData) == 64 && offsetof(YkrTess3DData, NormalsRecalculationFlags) == 89);
template <class Visitor> void VisitBuffers(YkrTess3DData& tess, Visitor& visit) {
    visit.Arrays(tess.NormalCount, tess.Normals);
    visit.Arrays(tess.WireIndexCount, tess.WireIndexes);
    visit.Arrays(tess.TriangulatedIndexCount, tess.TriangulatedIndexes);
    visit.Arrays(tess.FaceCount, tess.FaceTessData);
    visit.Arrays(tess.TextureCoordCount, tess.TextureCoords);
}

struct YkrTess3DWireData {
    std::uint16_t StructSize = sizeof(YkrTess3DWireData);
    std::uint32_t SizesWiresCount{};
    std::uint32_t* SizesWires{};
    YkrBool IsRGBA{};
    YkrBool IsSegmentColor{};
    std::uint32_t RGBAByteCount{};
    std::uint8_t* RGBAVertices{};
};
static_assert(sizeof(YkrTess3DWireData) == 32);
template <class Visitor> void VisitBuffers(YkrTess3DWireData& wire, Visitor& visit) {
    visit.Arrays(wire.SizesWiresCount, wire.SizesWires);
    visit.Arrays(wire.RGBAByteCount, wire.RGBAVertices);
}

struct YkrTessMarkupData {
    std::uint16_t StructSize = sizeof(YkrTessMarkupData);
    std::uint32_t CodeCount{};
    std::uint32_t* Codes{};
    std::uint32_t TextCount{};
    char** Texts{};
    char* Label{};
    std::uint8_t Behaviour{};
};
static_assert(sizeof(YkrTessMarkupData) == 48);
template <class Visitor> void VisitBuffers(YkrTessMarkupData& markup, Visitor& visit) {
    visit.Arrays(markup.CodeCount, markup.Codes);
    visit.Arrays(markup.TextCount, markup.Texts);
    visit.Texts(markup.Label);
}
