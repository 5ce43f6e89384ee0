// The walk of a whole model, and the decoding of a tessellation's indexes, by kind and into triangles.

#include "Measure.h"

#include <array>
#include <vector>

namespace Ykr::Bench {
namespace {

/// Each occurrence of the model is walked as this many nodes: itself, its part definition, the representation item,
/// the B-rep model, and its B-rep data, connex, shell, face, loop, co-edge and edge.
constexpr std::int64_t kNodesInOccurrence = 11;

template <class Wrapper> Wrapper Created(Wrapper wrapper) {
    if (wrapper.Commit() != YkrStatusSuccess)
        std::abort();
    return wrapper;
}

/// An array of one element, as a getter of `owner` gives it.
template <class Owner, class Element, class Array>
Owner& WithOne(Owner& owner, Array& (Owner::*array)(), const Element& element) {
    (owner.*array)().resize(1);
    (owner.*array)()[0] = element;
    return owner;
}

Asm::ProductOccurrence NewOccurrence() {
    Topo::CoEdge coEdge;
    coEdge.SetEdge(Created(Topo::Edge()));
    Topo::Loop loop;
    Topo::Face face;
    Topo::Shell shell;
    Topo::Connex connex;
    Topo::BrepData brep;
    WithOne(loop, &Topo::Loop::GetCoEdges, Created(coEdge));
    WithOne(face, &Topo::Face::GetLoops, Created(loop));
    WithOne(shell, &Topo::Shell::GetFaces, Created(face));
    WithOne(connex, &Topo::Connex::GetShells, Created(shell));
    WithOne(brep, &Topo::BrepData::GetConnexes, Created(connex));
    Ri::BrepModel model;
    model.SetBrepData(Created(brep));

    Asm::PartDefinition part;
    WithOne(part, &Asm::PartDefinition::GetRepItems, Ri::RepresentationItem(Created(model).GetId()));
    Asm::ProductOccurrence occurrence;
    occurrence.SetPart(Created(part));
    return Created(occurrence);
}

/// A model with one root, whose children hold about `nodes` nodes.
YkrHandle NewModel(std::int64_t nodes) {
    Asm::ProductOccurrence root;
    root.GetPOccurrences().resize(static_cast<unsigned int>(nodes / kNodesInOccurrence));
    for (unsigned int index = 0; index < root.GetPOccurrences().size(); ++index)
        root.GetPOccurrences()[index] = NewOccurrence();
    Asm::ModelFile model;
    WithOne(model, &Asm::ModelFile::GetPOccurrences, Created(root));
    return Created(model).GetId();
}

/// Counts the nodes that a walk enters.
class Counter final : public Visitor {
public:
    std::int64_t nodes = 0;

    YkrStatus Enter(Asm::ModelFileConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Asm::ProductOccurrenceConnector& /*node*/, const TraverseOptions& /*options*/) override {
        return Count();
    }
    YkrStatus Enter(Asm::PartDefinitionConnector& /*node*/, const TraverseOptions& /*options*/) override {
        return Count();
    }
    YkrStatus Enter(Ri::RepresentationItemConnector& /*node*/, const TraverseOptions& /*options*/) override {
        return Count();
    }
    YkrStatus Enter(Ri::BrepModelConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::BrepDataConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::ConnexConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::ShellConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::FaceConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::LoopConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::CoEdgeConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }
    YkrStatus Enter(Topo::EdgeConnector& /*node*/, const TraverseOptions& /*options*/) override { return Count(); }

private:
    YkrStatus Count() {
        ++nodes;
        return YkrStatusSuccess;
    }
};

/// Fetches the whole model anew, and walks it with a new visitor.
std::int64_t WalkModel(YkrHandle handle) {
    TraverseOptions options;
    options.m_uTraverseFlags = TraverseBrepTopology;
    const Asm::ModelFile model(handle);
    Counter counter;
    Asm::ModelFileConnector(model).Traverse(&counter, options);
    return counter.nodes;
}

/// A structure that the SDK filled, and that goes back to it.
template <class Data> struct FetchedData : Data {
    FetchedData(YkrGet<Data>* entryPoint, YkrHandle entity) : get(entryPoint) { get(entity, this); }
    FetchedData(const FetchedData& other) = delete;
    FetchedData& operator=(const FetchedData& other) = delete;
    ~FetchedData() { get(nullptr, this); }

    YkrGet<Data>* get;
};

YkrEEntityType TypeOf(YkrHandle entity) {
    YkrEEntityType type = YkrEntityTypeUnknown;
    YkrEntityGetType(entity, &type);
    return type;
}

/// The same walk through the entry points, as code without the classes would make it, with the same SDK calls but
/// those of the typed wrappers that the walk builds for each item.
std::int64_t WalkModelByHand(YkrHandle handle) {
    std::int64_t nodes = 2;
    const FetchedData model(YkrAsmModelFileGet, handle);
    const FetchedData root(YkrAsmProductOccurrenceGet, model.POccurrences[0]);
    for (std::uint32_t child = 0; child < root.POccurrenceCount; ++child) {
        const FetchedData occurrence(YkrAsmProductOccurrenceGet, root.POccurrences[child]);
        const FetchedData part(YkrAsmPartDefinitionGet, occurrence.Part);
        if (TypeOf(part.RepItems[0]) != YkrEntityTypeRiBrepModel)
            std::abort();
        const FetchedData item(YkrRiBrepModelGet, part.RepItems[0]);
        const FetchedData brep(YkrTopoBrepDataGet, item.BrepData);
        const FetchedData connex(YkrTopoConnexGet, brep.Connexes[0]);
        const FetchedData shell(YkrTopoShellGet, connex.Shells[0]);
        const FetchedData face(YkrTopoFaceGet, shell.Faces[0]);
        const FetchedData loop(YkrTopoLoopGet, face.Loops[0]);
        const FetchedData coEdge(YkrTopoCoEdgeGet, loop.CoEdges[0]);
        const FetchedData edge(YkrTopoEdgeGet, coEdge.Edge);
        TypeOf(edge.StartVertex);
        TypeOf(edge.EndVertex);
        nodes += kNodesInOccurrence;
    }
    return nodes;
}

void Walk(benchmark::State& state, std::int64_t (*walk)(YkrHandle model)) {
    const RunningSdk sdk;
    const YkrHandle model = NewModel(state.range());
    Measure(
        state, WalkModel(model), [=] { return walk(model); }, BytesHeld::Reported);
}

BENCHMARK_CAPTURE(Walk, WithClasses, WalkModel)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Walk, ByHand, WalkModelByHand)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

constexpr unsigned int kTriangles = 1'000'000;
constexpr unsigned int kIndexesInTriangle = 6;

/// A local tessellation of plain triangles, spread over `faces` faces.
Tess::Tess3D NewMesh(unsigned int faces) {
    Tess::Tess3D mesh;
    std::vector<unsigned int> stream(kTriangles * kIndexesInTriangle);
    for (unsigned int index = 0; index < stream.size(); ++index)
        stream[index] = index;
    mesh.GetTriangulatedIndexes().assign(stream.data(), static_cast<unsigned int>(stream.size()));
    mesh.GetFaceTessData().resize(faces);
    const unsigned int triangles = kTriangles / faces;
    for (unsigned int index = 0; index < faces; ++index) {
        Tess::Face& face = mesh.GetFaceTessData()[index];
        face.SetUsedEntitiesFlags(0x0002);
        face.SetStartTriangulated(index * triangles * kIndexesInTriangle);
        face.GetSizesTriangulated().assign(&triangles, 1);
    }
    return mesh;
}

void IndicesAsTriangle(benchmark::State& state) {
    const Tess::Tess3D mesh = NewMesh(static_cast<unsigned int>(state.range()));
    const Tess::Tess3DConnector connector(mesh);
    Measure(state, kTriangles, [&] {
        std::vector<unsigned int> triangles, textured;
        connector.IndicesAsTriangle(triangles, textured);
        return triangles.size();
    });
}

/// What the expansion is measured against: a copy of its result.
void CopyOfTheTriangles(benchmark::State& state) {
    const Tess::Tess3D mesh = NewMesh(1);
    std::vector<unsigned int> triangles, textured;
    Tess::Tess3DConnector(mesh).IndicesAsTriangle(triangles, textured);
    Measure(state, kTriangles, [&] {
        std::vector<unsigned int> copy(triangles);
        return copy.size();
    });
}

/// The twelve lists by kind of the whole tessellation in one call, where only the first receives anything.
void IndicesByKind(benchmark::State& state) {
    const Tess::Tess3D mesh = NewMesh(static_cast<unsigned int>(state.range()));
    const Tess::Tess3DConnector connector(mesh);
    Measure(state, kTriangles, [&] {
        std::array<std::vector<unsigned int>, 12> kinds;
        connector.Indices(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8],
                          kinds[9], kinds[10], kinds[11]);
        return kinds[0].size();
    });
}

/// Each face through a connector of its own, into the same lists, which pays for a call on each face.
void IndicesOfEachFace(benchmark::State& state, bool byKind) {
    const Tess::Tess3D mesh = NewMesh(static_cast<unsigned int>(state.range()));
    const Tess::Tess3DConnector connector(mesh);
    const Tess::FaceArray& faces = mesh.GetFaceTessData();
    Measure(state, kTriangles, [&] {
        std::array<std::vector<unsigned int>, 12> kinds;
        for (unsigned int index = 0; index < faces.size(); ++index) {
            const Tess::FaceConnector face(faces[index], index, connector);
            if (byKind)
                face.Indices(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7], kinds[8],
                             kinds[9], kinds[10], kinds[11]);
            else
                face.IndicesAsTriangle(kinds[0], kinds[6]);
        }
        return kinds[0].size();
    });
}

BENCHMARK(IndicesAsTriangle)->Arg(1)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(IndicesByKind)->Arg(1)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndicesOfEachFace, ByKind, true)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndicesOfEachFace, AsTriangles, false)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyOfTheTriangles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ykr::Bench
