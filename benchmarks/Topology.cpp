// Each case runs through the classes and through the entry points by hand, on the same data.

#include "Measure.h"

#include <vector>

namespace Ykr::Bench {
namespace {

constexpr unsigned int kCoEdgesInLoop = 4;
// The entities under one face, itself included: the face, its loop, and a co-edge and an edge for
// each of the 4 co-edges, so 2 + 2 * 4 = 10.
constexpr int kEntitiesInFace = 2 + 2 * kCoEdgesInLoop;

/// A fetched structure, as code without the classes would hold it.
template <class Data> struct Fetched : Data {
    // Data is deduced from the entry point's type, so callers write Fetched(YkrTopoFaceGet, face)
    // without naming the structure.
    Fetched(YkrGet<Data>* entryPoint, YkrHandle entity) : get(entryPoint) { get(entity, this); }
    // The same entry point, given a null handle, takes back what it filled, so pointers such as
    // Loops or Coords must not be used after this.
    ~Fetched() { get(nullptr, this); }

    YkrGet<Data>* get;
};

// The handle is read only after a successful commit; a failure aborts, since a partly built model
// would give meaningless figures.
YkrHandle Committed(AbstractEntity& entity) {
    if (entity.Commit() != YkrStatusSuccess)
        std::abort();
    return entity.GetId();
}

// Built from the bottom up: each edge, co-edge and loop is committed before its parent is. No edge
// is shared, so a walk meets 4 distinct edges in each face.
Topo::Face NewFace() {
    Topo::Loop loop;
    loop.GetCoEdges().resize(kCoEdgesInLoop);
    for (unsigned int index = 0; index < kCoEdgesInLoop; ++index) {
        Topo::Edge edge;
        Committed(edge);
        loop.GetCoEdges()[index].SetEdge(edge);
        Committed(loop.GetCoEdges()[index]);
    }
    Committed(loop);
    Topo::Face face;
    face.GetLoops().resize(1);
    face.GetLoops()[0] = loop;
    Committed(face);
    return face;
}

// The shell itself is not counted in `entities`, and the division drops a remainder: 1,000
// entities give 100 faces.
YkrHandle NewShell(std::int64_t entities) {
    Topo::Shell shell;
    shell.GetFaces().resize(static_cast<unsigned int>(entities / kEntitiesInFace));
    for (unsigned int index = 0; index < shell.GetFaces().size(); ++index)
        shell.GetFaces()[index] = NewFace();
    return Committed(shell);
}

/// The edges' tolerances, from the face down through its first loop and the co-edges.
double SumOverFace(const Topo::Face& face) {
    double sum = 0;
    // This refers into what `face` holds, so the face must outlive the loop below.
    const Topo::CoEdgeArray& coEdges = face.GetLoops()[0].GetCoEdges();
    for (unsigned int coEdge = 0; coEdge < coEdges.size(); ++coEdge)
        sum += coEdges[coEdge].GetEdge().GetTolerance();
    return sum;
}

double SumOverFaceByHand(YkrHandle face) {
    double sum = 0;
    // The temporary face structure lives until the end of this statement, so its loop is fetched
    // before the face goes back. The loop stays fetched until the return, because its CoEdges
    // array is read on every pass.
    const Fetched loop(YkrTopoLoopGet, Fetched(YkrTopoFaceGet, face).Loops[0]);
    for (unsigned int coEdge = 0; coEdge < loop.CoEdgeCount; ++coEdge)
        sum += Fetched(YkrTopoEdgeGet, Fetched(YkrTopoCoEdgeGet, loop.CoEdges[coEdge]).Edge).Tolerance;
    return sum;
}

// The shell's wrapper is built inside the measured work, so each run starts again from the handle.
double WalkWithClasses(YkrHandle handle) {
    double sum = 0;
    const Topo::Shell shell(handle);
    for (unsigned int face = 0; face < shell.GetFaces().size(); ++face)
        sum += SumOverFace(shell.GetFaces()[face]);
    return sum;
}

double WalkByHand(YkrHandle handle) {
    double sum = 0;
    // Held for the whole walk, as Faces belongs to it, while each face's structures go back before
    // the next face is fetched.
    const Fetched shell(YkrTopoShellGet, handle);
    for (unsigned int face = 0; face < shell.FaceCount; ++face)
        sum += SumOverFaceByHand(shell.Faces[face]);
    return sum;
}

/// The same walk, face after face: each face's wrappers go before the next face is read.
double FaceByFaceWithClasses(const std::vector<YkrHandle>& faces) {
    double sum = 0;
    for (const YkrHandle face : faces)
        sum += SumOverFace(Topo::Face(face));
    return sum;
}

double FaceByFaceByHand(const std::vector<YkrHandle>& faces) {
    double sum = 0;
    for (const YkrHandle face : faces)
        sum += SumOverFaceByHand(face);
    return sum;
}

YkrHandle NewCurve(std::int64_t points) {
    Crv::Nurbs curve;
    curve.GetCtrlPts().resize(static_cast<unsigned int>(points));
    return Committed(curve);
}

double ControlPointsWithClasses(YkrHandle handle) {
    double sum = 0;
    const Crv::Nurbs curve(handle);
    const Vector3dArray& points = curve.GetCtrlPts();
    for (unsigned int index = 0; index < points.size(); ++index)
        sum += points[index].GetX();
    return sum;
}

double ControlPointsByHand(YkrHandle handle) {
    double sum = 0;
    const Fetched curve(YkrCrvNurbsGet, handle);
    for (unsigned int index = 0; index < curve.CtrlPtsSize; ++index)
        sum += curve.CtrlPts[index].X;
    return sum;
}

YkrHandle NewTessellation(std::int64_t coordinates) {
    Tess::Tess3D tessellation;
    // The coordinates are reached through a base wrapper on the committed tessellation's handle,
    // so a second commit is needed to store them.
    Tess::Base points(Committed(tessellation));
    points.GetCoords().resize(static_cast<unsigned int>(coordinates));
    return Committed(points);
}

double SumOf(const DoubleArray& coordinates) {
    double sum = 0;
    for (unsigned int index = 0; index < coordinates.size(); ++index)
        sum += coordinates[index];
    return sum;
}

// Takes the plain structure, to which a Fetched one converts as its base, so both overloads run
// the same loop.
double SumOf(const YkrTessBaseData& points) {
    double sum = 0;
    for (unsigned int index = 0; index < points.CoordCount; ++index)
        sum += points.Coords[index];
    return sum;
}

// The temporary wrapper lives until SumOf() returns, which keeps the array valid while it is
// summed.
double CoordinatesWithClasses(YkrHandle handle) { return SumOf(Tess::Base(handle).GetCoords()); }

double CoordinatesByHand(YkrHandle handle) { return SumOf(Fetched(YkrTessBaseGet, handle)); }

void Read(benchmark::State& state, YkrHandle (*create)(std::int64_t elements), double (*read)(YkrHandle entity)) {
    // Declared first, so that it is destroyed last: the SDK must still run when fetched structures
    // are released.
    const RunningSdk sdk;
    const YkrHandle entity = create(state.range());
    Measure(
        state, state.range(), [=] { return read(entity); }, BytesHeld::Reported);
}

void FaceByFace(benchmark::State& state, double (*read)(const std::vector<YkrHandle>& faces)) {
    const RunningSdk sdk;
    const Fetched shell(YkrTopoShellGet, NewShell(state.range()));
    // The handles are copied out beforehand, so the measured work leaves out the shell's own
    // fetch.
    const std::vector<YkrHandle> faces(shell.Faces, shell.Faces + shell.FaceCount);
    Measure(state, state.range(), [&] { return read(faces); });
}

/// The sum alone: the coordinates are fetched once, before the clock starts, as the stand-in's copy would dominate.
void SumFetched(benchmark::State& state, bool withClasses) {
    const RunningSdk sdk;
    const YkrHandle entity = NewTessellation(state.range());
    if (withClasses) {
        const Tess::Base points(entity);
        // Measure() runs the work once to count allocations before it times it, so the timed runs
        // never make the first call of GetCoords().
        Measure(state, state.range(), [&] { return SumOf(points.GetCoords()); });
    } else {
        const Fetched points(YkrTessBaseGet, entity);
        Measure(state, state.range(), [&] { return SumOf(points); });
    }
}

// The second argument only names the case; the third and fourth are the functions passed to
// Read(). The sizes are 1,000, 10,000, 100,000 and 1,000,000 entities, or 100 to 100,000 faces.
BENCHMARK_CAPTURE(Read, WalkWithClasses, NewShell, WalkWithClasses)->RangeMultiplier(10)->Range(1'000, 1'000'000);
BENCHMARK_CAPTURE(Read, WalkByHand, NewShell, WalkByHand)->RangeMultiplier(10)->Range(1'000, 1'000'000);
BENCHMARK_CAPTURE(FaceByFace, WithClasses, FaceByFaceWithClasses)->RangeMultiplier(10)->Range(1'000, 1'000'000);
BENCHMARK_CAPTURE(FaceByFace, ByHand, FaceByFaceByHand)->RangeMultiplier(10)->Range(1'000, 1'000'000);
BENCHMARK_CAPTURE(Read, ControlPointsWithClasses, NewCurve, ControlPointsWithClasses)->Arg(1'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(Read, ControlPointsByHand, NewCurve, ControlPointsByHand)->Arg(1'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(Read, CoordinatesWithClasses, NewTessellation, CoordinatesWithClasses)->Arg(1'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(Read, CoordinatesByHand, NewTessellation, CoordinatesByHand)->Arg(1'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(SumFetched, CoordinatesWithClasses, true)->Arg(1'000)->Arg(1'000'000);
BENCHMARK_CAPTURE(SumFetched, CoordinatesByHand, false)->Arg(1'000)->Arg(1'000'000);

} // namespace
} // namespace Ykr::Bench
