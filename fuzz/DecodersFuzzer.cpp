// Feeds the index decoders of tessellations with faces, sizes and streams made of arbitrary bytes. They must give
// a status, never read outside their arrays, never run on for ever, and never make room for more than they append.
// Where the expansion of the whole tessellation succeeds, that of each face must give the same triangles, and where
// the decoding by kind of the whole tessellation succeeds, that of each face must give the same indexes.
//
// The input is read as:
// - a byte: its low 3 bits the number of faces (at most 4 are used), its high 5 bits k: the stream is repeated until
//   it holds 2^(k % 6) copies;
// - for each face: its flags (2 bytes); its start in the stream (1 byte b: b itself below 0x80, else 2^32 - 1 minus
//   b's low 7 bits, where a cursor of 32 bits would wrap); a byte whose low 4 bits are the number of sizes that
//   follow, 4 bytes each, and whose high 4 bits j make the last of them repeated 2^j - 1 more times;
// - then the stream, 4 bytes for each index, which also serves as the wire sizes.

#include <Ykr/Ykr.h>

#include "FuzzInput.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Indexes = std::vector<unsigned int>;

using Ykr::Fuzz::Input;

unsigned int StartFrom(std::uint8_t code) { return code < 0x80 ? code : 0xffffffffU - (code & 0x7fU); }

Indexes SizesFrom(Input& input) {
    const auto shape = input.Next<std::uint8_t>();
    Indexes sizes(shape & 0x0fU);
    for (unsigned int& value : sizes)
        value = input.Next<std::uint32_t>();
    if (!sizes.empty())
        sizes.insert(sizes.end(), (std::size_t{1} << (shape >> 4U)) - 1, sizes.back());
    return sizes;
}

Ykr::Tess::Tess3D MeshFrom(Input& input) {
    Ykr::Tess::Tess3D mesh;
    const auto header = input.Next<std::uint8_t>();
    const unsigned int faces = (header & 0x07U) % 5;
    mesh.GetFaceTessData().resize(faces);
    for (unsigned int index = 0; index < faces; ++index) {
        Ykr::Tess::Face& face = mesh.GetFaceTessData()[index];
        face.SetUsedEntitiesFlags(input.Next<std::uint16_t>());
        face.SetStartTriangulated(StartFrom(input.Next<std::uint8_t>()));
        const Indexes sizes = SizesFrom(input);
        face.GetSizesTriangulated().assign(sizes.data(), static_cast<unsigned int>(sizes.size()));
    }
    const Indexes copy = input.Rest<unsigned int>();
    Indexes stream;
    for (std::size_t copies = std::size_t{1} << ((header >> 3U) % 6); copies != 0; --copies)
        stream.insert(stream.end(), copy.begin(), copy.end());
    mesh.GetTriangulatedIndexes().assign(stream.data(), static_cast<unsigned int>(stream.size()));
    return mesh;
}

/// Decodes by kind with `decode(outputs)`, whichever connector it calls.
template <class Decode> YkrStatus ByKind(std::array<Indexes, 12>& kinds, Decode decode) {
    return decode(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8], kinds[9],
                  kinds[10], kinds[11]);
}

/// Each triangle has three vertices of two indexes, or of three when textured.
bool AreTriangles(const std::array<Indexes, 2>& triangles) {
    return triangles[0].size() % 6 == 0 && triangles[1].size() % 9 == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const Ykr::Tess::Tess3D mesh = MeshFrom(input);
    const Ykr::Tess::Tess3DConnector connector(mesh);

    std::array<Indexes, 12> kinds, faceKinds;
    const YkrStatus byKind = ByKind(kinds, [&](auto&... outputs) { return connector.Indices(outputs...); });
    std::array<Indexes, 2> triangles, faceTriangles;
    const YkrStatus expanded = connector.IndicesAsTriangle(triangles[0], triangles[1]);
    for (unsigned int face = 0; face < connector.FacesSize(); ++face) {
        const Ykr::Tess::FaceConnector faceConnector(mesh.GetFaceTessData()[face], face, connector);
        ByKind(faceKinds, [&](auto&... outputs) { return faceConnector.Indices(outputs...); });
        faceConnector.IndicesAsTriangle(faceTriangles[0], faceTriangles[1]);
    }
    // The connectors differ only where the whole tessellation's decoding refuses.
    if (byKind == YkrStatusSuccess && kinds != faceKinds)
        std::abort();
    if (expanded == YkrStatusSuccess && triangles != faceTriangles)
        std::abort();
    if (!AreTriangles(triangles) || !AreTriangles(faceTriangles))
        std::abort();
    // The whole expansion makes room for exactly what it appends; where the standard library's vectors grow to the
    // size asked for, as libstdc++'s and libc++'s do, they end full.
    if (triangles[0].capacity() != triangles[0].size() || triangles[1].capacity() != triangles[1].size())
        std::abort();

    Ykr::Tess::Tess3DWire wire;
    wire.GetSizesWires() = mesh.GetTriangulatedIndexes();
    std::vector<int> runs;
    Ykr::Tess::Tess3DWireConnector(wire).Indices(runs);
    if (runs.size() > wire.GetSizesWires().size() + 1)
        std::abort();
    return 0;
}
