// Plays the SDK from the fuzz input, as PlayedSdk.h says, walks the model that it describes with every traverse flag
// in both prototype modes, and decodes every tessellation that the walks meet. The walks must not read outside what
// the SDK lent, and must give back through the get entry points exactly what they were lent, once each, and nothing
// else.
//
// The first byte of the input, before any fetch, sets the option to revisit shared parts with its low bit. Where its
// next bit is set, the visitor answers each Enter() and Leave() with the input's bytes from its end backwards, one
// each, down to the second byte: one below 0xc0 lets the walk go on, any other is a status that stops it; answers
// past those bytes are 0. Where that bit is clear, every answer is 0, as it was before the answers came from the
// input, so that such inputs walk as they did.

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

/// The visitor's answers; see the top of the file.
class Answers {
public:
    Answers(const std::uint8_t* data, std::size_t size)
        : data(data), left((size > 1 && (data[0] & 2U) != 0) ? size : 1) {}

    YkrStatus Next() {
        if (left == 1)
            return YkrStatusSuccess;
        const std::uint8_t code = data[--left];
        return code < 0xc0 ? YkrStatusSuccess : -static_cast<YkrStatus>(code - 0xbf);
    }

private:
    const std::uint8_t* data;
    std::size_t left; ///< The bytes that are not answers yet: the first of them is never one.
};

/// Answers an Enter() and a Leave() of a connector from the input.
#define YKR_ANSWER(Connector) \
    YkrStatus Enter(Connector& /*connector*/, const Ykr::TraverseOptions& /*options*/) override { \
        return answers.Next(); \
    } \
    YkrStatus Leave(Connector& /*connector*/, const Ykr::TraverseOptions& /*options*/) override { \
        return answers.Next(); \
    }

/// Decodes every tessellation that the walk meets, whole and face by face, and answers as the input says.
class Decoder : public Ykr::Visitor {
public:
    explicit Decoder(Answers& given) : answers(given) {}

    using Visitor::Enter;
    using Visitor::Leave;

    YKR_ANSWER(Ykr::Asm::ModelFileConnector)
    YKR_ANSWER(Ykr::Asm::ProductOccurrenceConnector)
    YKR_ANSWER(Ykr::Asm::PartDefinitionConnector)
    YKR_ANSWER(Ykr::Ri::BrepModelConnector)
    YKR_ANSWER(Ykr::Ri::CurveConnector)
    YKR_ANSWER(Ykr::Ri::PolyBrepModelConnector)
    YKR_ANSWER(Ykr::Ri::PolyWireConnector)
    YKR_ANSWER(Ykr::Ri::RepresentationItemConnector)
    YKR_ANSWER(Ykr::Ri::SetConnector)
    YKR_ANSWER(Ykr::Mkp::AnnotationEntityConnector)
    YKR_ANSWER(Ykr::Mkp::AnnotationSetConnector)
    YKR_ANSWER(Ykr::Mkp::AnnotationReferenceConnector)
    YKR_ANSWER(Ykr::Mkp::AnnotationItemConnector)
    YKR_ANSWER(Ykr::Mkp::MarkupConnector)
    YKR_ANSWER(Ykr::Mkp::ViewConnector)
    YKR_ANSWER(Ykr::Topo::BrepDataConnector)
    YKR_ANSWER(Ykr::Topo::CoEdgeConnector)
    YKR_ANSWER(Ykr::Topo::ConnexConnector)
    YKR_ANSWER(Ykr::Topo::EdgeConnector)
    YKR_ANSWER(Ykr::Topo::FaceConnector)
    YKR_ANSWER(Ykr::Topo::LoopConnector)
    YKR_ANSWER(Ykr::Topo::MultipleVertexConnector)
    YKR_ANSWER(Ykr::Topo::ShellConnector)
    YKR_ANSWER(Ykr::Topo::UniqueVertexConnector)

    YkrStatus Leave(Ykr::Tess::Tess3DConnector& /*connector*/, const Ykr::TraverseOptions& /*options*/) override {
        return answers.Next();
    }
    YkrStatus Leave(Ykr::Tess::FaceConnector& /*connector*/, const Ykr::TraverseOptions& /*options*/) override {
        return answers.Next();
    }
    YkrStatus Leave(Ykr::Tess::Tess3DWireConnector& /*connector*/, const Ykr::TraverseOptions& /*options*/) override {
        return answers.Next();
    }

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
        return answers.Next();
    }

    YkrStatus Enter(Ykr::Tess::FaceConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        DecodeByKind([&](auto&... kinds) { return connector.Indices(kinds...); });
        Indexes triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        return answers.Next();
    }

    YkrStatus Enter(Ykr::Tess::Tess3DWireConnector& connector, const Ykr::TraverseOptions& /*options*/) override {
        ReadCoordinates(connector, &Ykr::Tess::Tess3DWireConnector::Points);
        std::vector<int> runs;
        connector.Indices(runs);
        return answers.Next();
    }

private:
    Answers& answers;
};

#undef YKR_ANSWER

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
    Answers answers(data, size);
    for (const YkrBool separately : {YkrBool{0}, YkrBool{1}}) {
        Ykr::TraverseOptions options;
        options.m_uTraverseFlags =
            Ykr::TraverseTessellation | Ykr::TraverseBrepTopology | Ykr::TraverseAnnotations | Ykr::TraverseViews;
        options.m_bVisitPrototypesSeparately = separately;
        options.m_bRevisitSharedParts = revisitSharedParts;
        const Ykr::Asm::ModelFile file(root);
        Decoder decoder(answers);
        Ykr::Asm::ModelFileConnector(file).Traverse(&decoder, options);
    }
    model.ExpectAllBack();
    return 0;
}
