// Plays the SDK from the fuzz input, as PlayedSdk.h says, walks the model that it describes with every traverse flag
// in both prototype modes, and decodes every tessellation that the walks meet. The walks must not read outside what
// the SDK lent, and must give back through the get entry points exactly what they were lent, once each, and nothing
// else.
//
// The first byte of the input, before any fetch, sets the option to revisit shared parts with its low bit.

#include <Ykr/Ykr.h>

#include "PlayedSdk.h"

#include <array>
#include <vector>

namespace {

/// Reads every coordinate that a connector hands out.
template <class Connector>
void ReadCoordinates(const Connector& connector, YkrStatus (Connector::*coordinates)(double*&, unsigned int&) const) {
    double* values = nullptr;
    unsigned int count = 0;
    (connector.*coordinates)(values, count);
    volatile double sum = 0;
    for (unsigned int index = 0; index < count; ++index)
        sum = sum + values[index];
}

using Indexes = std::vector<unsigned int>;

template <class Decode> void DecodeByKind(Decode decode) {
    std::array<Indexes, 12> kinds;
    decode(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8], kinds[9],
           kinds[10], kinds[11]);
}

/// Decodes every tessellation that the walk meets, whole and face by face.
class Decoder : public Ykr::Visitor {
public:
    using Visitor::Enter;

    YkrStatus Enter(Ykr::Tess::Tess3DConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        using Connector = Ykr::Tess::Tess3DConnector;
        ReadCoordinates(connector, &Connector::Points);
        ReadCoordinates(connector, &Connector::Normals);
        ReadCoordinates(connector, &Connector::UV);
        DecodeByKind([&](auto&... kinds) { return connector.Indices(kinds...); });
        Indexes triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        for (unsigned int face = 0; face < connector.FacesSize(); ++face) {
            DecodeByKind([&](auto&... kinds) { return connector.IndicesPerFace(face, kinds...); });
            connector.IndicesPerFaceAsTriangle(face, triangles, textured);
        }
        return YkrStatusSuccess;
    }

    YkrStatus Enter(Ykr::Tess::FaceConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        DecodeByKind([&](auto&... kinds) { return connector.Indices(kinds...); });
        Indexes triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        return YkrStatusSuccess;
    }

    YkrStatus Enter(Ykr::Tess::Tess3DWireConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        ReadCoordinates(connector, &Ykr::Tess::Tess3DWireConnector::Points);
        std::vector<int> runs;
        connector.Indices(runs);
        return YkrStatusSuccess;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Ykr::Fuzz::StartPlayedSdk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Ykr::Fuzz::model;
    model.Reset(data, size);
    const bool revisitSharedParts = (model.Cursor().Next<std::uint8_t>() & 1U) != 0;
    const YkrHandle root = model.Add(YkrEEntityType{1});
    for (const YkrBool separately : {YkrBool{0}, YkrBool{1}}) {
        Ykr::TraverseOptions options;
        options.m_uTraverseFlags =
            Ykr::TraverseTessellation | Ykr::TraverseBrepTopology | Ykr::TraverseAnnotations | Ykr::TraverseViews;
        options.m_bVisitPrototypesSeparately = separately;
        options.m_bRevisitSharedParts = revisitSharedParts;
        const Ykr::Asm::ModelFile file(root);
        Decoder decoder;
        Ykr::Asm::ModelFileConnector(file).Traverse(&decoder, options);
    }
    model.ExpectAllBack();
    return 0;
}
