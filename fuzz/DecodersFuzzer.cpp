// Feeds the index decoders of tessellations with faces, sizes and streams made of arbitrary bytes. They must give
// a status, never read outside their arrays, and never run on for ever; where the expansion of the whole tessellation
// succeeds, that of each face must give the same triangles.
//
// The input is read as: a byte with the number of faces (at most 4); for each face its flags (2 bytes), its start in
// the stream (1 byte) and a byte with its number of sizes, followed by those sizes (4 bytes each); then the stream, 4
// bytes for each index, which also serves as the wire sizes.

#include <Ykr/Ykr.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    template <class Value> Value Next() {
        Value value{};
        const std::size_t taken = std::min(sizeof value, size - position);
        if (taken != 0)
            std::memcpy(&value, data + position, taken);
        position += taken;
        return value;
    }

    std::vector<unsigned int> Rest() {
        std::vector<unsigned int> values((size - position) / sizeof(unsigned int));
        if (!values.empty())
            std::memcpy(values.data(), data + position, values.size() * sizeof(unsigned int));
        return values;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

Ykr::Tess::Tess3D MeshFrom(Input& input) {
    Ykr::Tess::Tess3D mesh;
    const unsigned int faces = input.Next<std::uint8_t>() % 5;
    mesh.GetFaceTessData().resize(faces);
    for (unsigned int index = 0; index < faces; ++index) {
        Ykr::Tess::Face& face = mesh.GetFaceTessData()[index];
        face.SetUsedEntitiesFlags(input.Next<std::uint16_t>());
        face.SetStartTriangulated(input.Next<std::uint8_t>());
        std::vector<unsigned int> sizes(input.Next<std::uint8_t>() % 16);
        for (unsigned int& value : sizes)
            value = input.Next<std::uint32_t>();
        face.GetSizesTriangulated().assign(sizes.data(), static_cast<unsigned int>(sizes.size()));
    }
    const std::vector<unsigned int> stream = input.Rest();
    mesh.GetTriangulatedIndexes().assign(stream.data(), static_cast<unsigned int>(stream.size()));
    return mesh;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const Ykr::Tess::Tess3D mesh = MeshFrom(input);
    const Ykr::Tess::Tess3DConnector connector(mesh);

    std::vector<unsigned int> kinds[12], triangles[2], faceTriangles[2];
    connector.Indices(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8],
                      kinds[9], kinds[10], kinds[11]);
    const YkrStatus status = connector.IndicesAsTriangle(triangles[0], triangles[1]);
    for (unsigned int face = 0; face < connector.FacesSize(); ++face) {
        const Ykr::Tess::FaceConnector faceConnector(mesh.GetFaceTessData()[face], face, connector);
        faceConnector.IndicesAsTriangle(faceTriangles[0], faceTriangles[1]);
    }
    // The two expansions differ only where the whole one refuses.
    if (status == YkrStatusSuccess && (triangles[0] != faceTriangles[0] || triangles[1] != faceTriangles[1]))
        std::abort();

    Ykr::Tess::Tess3DWire wire;
    wire.GetSizesWires() = mesh.GetTriangulatedIndexes();
    std::vector<int> runs;
    Ykr::Tess::Tess3DWireConnector(wire).Indices(runs);
    return 0;
}
