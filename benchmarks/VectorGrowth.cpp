// A std::vector of wrappers that grows by push_back: it moves its elements on each reallocation if their move
// constructor cannot throw, and copies them otherwise. Beside each case, the same with the room reserved first, which
// reallocates nothing: the difference is what the reallocations cost.

#include "Measure.h"

#include <vector>

namespace Ykr::Bench {
namespace {

constexpr unsigned int kElements = 1'000;

enum class Room : bool { Grown, Reserved };

/// A face with a tolerance and one loop, so that a copy of its wrapper copies a buffer too.
YkrHandle NewFace(const Topo::Loop& loop) {
    Topo::Face face;
    face.SetTolerance(0.01);
    face.GetLoops().resize(1);
    face.GetLoops()[0] = loop;
    if (face.Commit() != YkrStatusSuccess)
        std::abort();
    return face.GetId();
}

/// The pushes are kept out of line, so that callgrind can count them alone.
[[gnu::noinline]] std::size_t PushPoints(Room room) {
    std::vector<Vector3d> points;
    if (room == Room::Reserved)
        points.reserve(kElements);
    for (unsigned int index = 0; index < kElements; ++index)
        points.push_back(Vector3d(index, 1, 2));
    return points.size();
}

/// Each face's wrapper is built on its handle, which fetches it, and moved into the vector.
[[gnu::noinline]] std::size_t PushFaces(Room room, const std::vector<YkrHandle>& handles) {
    std::vector<Topo::Face> faces;
    if (room == Room::Reserved)
        faces.reserve(handles.size());
    for (const YkrHandle handle : handles)
        faces.push_back(Topo::Face(handle));
    return faces.size();
}

void GrowPoints(benchmark::State& state, Room room) {
    const RunningSdk sdk;
    Measure(state, kElements, [room] { return PushPoints(room); });
}

void GrowFaces(benchmark::State& state, Room room) {
    const RunningSdk sdk;
    Topo::Loop loop;
    if (loop.Commit() != YkrStatusSuccess)
        std::abort();
    std::vector<YkrHandle> handles;
    for (unsigned int index = 0; index < kElements; ++index)
        handles.push_back(NewFace(loop));
    Measure(state, kElements, [room, &handles] { return PushFaces(room, handles); });
}

} // namespace

BENCHMARK_CAPTURE(GrowPoints, Grown, Room::Grown);
BENCHMARK_CAPTURE(GrowPoints, Reserved, Room::Reserved);
BENCHMARK_CAPTURE(GrowFaces, Grown, Room::Grown);
BENCHMARK_CAPTURE(GrowFaces, Reserved, Room::Reserved);

} // namespace Ykr::Bench
