#include "support/Allocations.h"
#include "support/Sdk.h"

#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>

namespace Ykr::Test {
namespace {

using Indexes = std::vector<unsigned int>;

// Set in the size word of a fan or strip whose vertices share one normal: kOneNormal | 4 is
// 0x40000004, four vertices after a single normal index. Without it in a one-normal kind the word
// is read differently or refused, depending on the decoder.
constexpr unsigned int kOneNormal = 0x40000000;

// The flags name the kinds present, and sizes and stream hold them in ascending order of the flag
// bits. In sizes a triangle kind takes one word, its count; a fan or strip kind takes its count
// and then one word per fan or strip with the number of vertices. So 0x0006 with {0, 2, 2, 3}
// means no triangles and two fans, of 2 and 3 vertices.
struct FaceData {
    unsigned short flags;
    Indexes sizes;
    Indexes stream;
};

/// A local tessellation whose faces' streams follow one another.
Tess::Tess3D MeshOf(const std::vector<FaceData>& faces) {
    Tess::Tess3D mesh;
    Indexes stream;
    mesh.GetFaceTessData().resize(static_cast<unsigned int>(faces.size()));
    for (unsigned int index = 0; index < faces.size(); ++index) {
        Tess::Face& face = mesh.GetFaceTessData()[index];
        face.SetUsedEntitiesFlags(faces[index].flags);
        // A face starts where the ones before it end: after a first face with six indexes the next
        // starts at 6. The size has to be taken before the face's own stream is appended below.
        face.SetStartTriangulated(static_cast<unsigned int>(stream.size()));
        face.GetSizesTriangulated().assign(faces[index].sizes.data(),
                                           static_cast<unsigned int>(faces[index].sizes.size()));
        stream.insert(stream.end(), faces[index].stream.begin(), faces[index].stream.end());
    }
    mesh.GetTriangulatedIndexes().assign(stream.data(), static_cast<unsigned int>(stream.size()));
    return mesh;
}

/// What the decoders of both connectors make of the first face.
struct Decoded {
    // Decodes everything in the constructor, while the mesh that is passed in, often a temporary,
    // still exists; the tests read the results and not the connector. Three routes are compared:
    // the raw lists by kind, the triangles through the face's connector, and the triangles through
    // the mesh's.
    explicit Decoded(const Tess::Tess3D& mesh) : connector(mesh) {
        byKindStatus = connector.IndicesPerFace(0, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6],
                                                kinds[7], kinds[8], kinds[9], kinds[10], kinds[11]);
        const Tess::FaceConnector face(mesh.GetFaceTessData()[0], 0, connector);
        faceStatus = face.IndicesAsTriangle(faceTriangles[0], faceTriangles[1]);
        meshStatus = connector.IndicesPerFaceAsTriangle(0, meshTriangles[0], meshTriangles[1]);
    }

    Tess::Tess3DConnector connector;
    std::array<Indexes, 12> kinds;
    std::array<Indexes, 2> faceTriangles, meshTriangles;
    YkrStatus byKindStatus, faceStatus, meshStatus;
};

/// A tessellation of the stand-in: its own structure, and the base structure that every tessellation carries.
template <class Data> YkrHandle SeedTessellation(const Data& data, const YkrTessBaseData& base) {
    const YkrHandle handle = Seed(data);
    Seed(base, handle);
    return handle;
}

class TessellationIndexes : public SdkTest {};

TEST_F(TessellationIndexes, EveryKindGivesItsTrianglesAsWorkedOutByHand) {
    // Normals are numbered from 100, texture coordinates from 200, points from 0.
    const struct {
        FaceData face;
        Indexes triangles;
    } cases[] = {
        {{0x0002, {1}, {100, 0, 101, 1, 102, 2}}, {100, 0, 101, 1, 102, 2}},
        {{0x0004, {1, 4}, {100, 0, 101, 1, 102, 2, 103, 3}}, {100, 0, 101, 1, 102, 2, 100, 0, 102, 2, 103, 3}},
        {{0x0008, {1, 4}, {100, 0, 101, 1, 102, 2, 103, 3}}, {101, 1, 102, 2, 100, 0, 102, 2, 101, 1, 103, 3}},
        {{0x0020, {1}, {100, 0, 1, 2}}, {100, 0, 100, 1, 100, 2}},
        {{0x0040, {1, kOneNormal | 4}, {100, 0, 1, 2, 3}}, {100, 0, 100, 1, 100, 2, 100, 0, 100, 2, 100, 3}},
        {{0x0080, {1, kOneNormal | 4}, {100, 0, 1, 2, 3}}, {100, 1, 100, 2, 100, 0, 100, 2, 100, 1, 100, 3}},
        {{0x0200, {1}, {100, 200, 0, 101, 201, 1, 102, 202, 2}}, {100, 200, 0, 101, 201, 1, 102, 202, 2}},
        {{0x0400, {1, 4}, {100, 200, 0, 101, 201, 1, 102, 202, 2, 103, 203, 3}},
         {100, 200, 0, 101, 201, 1, 102, 202, 2, 100, 200, 0, 102, 202, 2, 103, 203, 3}},
        {{0x0800, {1, 4}, {100, 200, 0, 101, 201, 1, 102, 202, 2, 103, 203, 3}},
         {101, 201, 1, 102, 202, 2, 100, 200, 0, 102, 202, 2, 101, 201, 1, 103, 203, 3}},
        {{0x2000, {1}, {100, 200, 0, 201, 1, 202, 2}}, {100, 200, 0, 100, 201, 1, 100, 202, 2}},
        {{0x4000, {1, kOneNormal | 4}, {100, 200, 0, 201, 1, 202, 2, 203, 3}},
         {100, 200, 0, 100, 201, 1, 100, 202, 2, 100, 200, 0, 100, 202, 2, 100, 203, 3}},
        {{0x8000, {1, kOneNormal | 4}, {100, 200, 0, 201, 1, 202, 2, 203, 3}},
         {100, 201, 1, 100, 202, 2, 100, 200, 0, 100, 202, 2, 100, 201, 1, 100, 203, 3}},
    };
    // The table is in the order of the decoder's twelve output vectors, so a row's position is
    // also the index of the vector that must hold its stream, while the other eleven stay empty.
    for (std::size_t position = 0; position < std::size(cases); ++position) {
        const auto& kind = cases[position];
        SCOPED_TRACE(kind.face.flags);
        const Decoded decoded(MeshOf({kind.face}));
        EXPECT_EQ(decoded.byKindStatus, 0);
        for (std::size_t other = 0; other < decoded.kinds.size(); ++other)
            EXPECT_EQ(decoded.kinds[other], other == position ? kind.face.stream : Indexes());

        // From 0x0200 upwards a vertex also has a texture coordinate, and its triangles go to the
        // second vector, with three indexes a vertex instead of two.
        const bool textured = kind.face.flags >= 0x0200;
        EXPECT_EQ(decoded.faceStatus, 0);
        EXPECT_EQ(decoded.faceTriangles[textured ? 1 : 0], kind.triangles);
        EXPECT_TRUE(decoded.faceTriangles[textured ? 0 : 1].empty());
        EXPECT_EQ(decoded.meshTriangles, decoded.faceTriangles);
    }
}

TEST_F(TessellationIndexes, KindsFollowOneAnotherInTheSizesAndTheStream) {
    // Two triangles, then a one-normal triangle.
    const Decoded mixed(MeshOf({{0x0022, {2, 1}, {100, 0, 101, 1, 102, 2, 103, 3, 104, 4, 105, 5, 106, 6, 7, 8}}}));
    // Two triangles of three vertices with two indexes each take 12 words, and the one-normal
    // triangle takes the remaining four: one normal and three points.
    EXPECT_EQ(mixed.kinds[0].size(), 12U);
    EXPECT_EQ(mixed.kinds[3], (Indexes{106, 6, 7, 8}));
    EXPECT_EQ(mixed.faceTriangles[0].size(), 18U);
    EXPECT_EQ(Indexes(mixed.faceTriangles[0].end() - 6, mixed.faceTriangles[0].end()),
              (Indexes{106, 6, 106, 7, 106, 8}));

    // A count of 0 takes its size word and no index; a fan of two vertices gives no triangle and is passed over.
    const Decoded sparse(MeshOf({{0x0006, {0, 2, 2, 3}, {100, 0, 101, 1, 102, 2, 103, 3, 104, 4}}}));
    EXPECT_EQ(sparse.byKindStatus, 0);
    // The raw list keeps both fans, 2 * 2 + 3 * 2 = 10 indexes. The expansion has to step over the
    // four of the first fan to find the second at 102.
    EXPECT_EQ(sparse.kinds[1].size(), 10U);
    EXPECT_EQ(sparse.faceTriangles[0], (Indexes{102, 2, 103, 3, 104, 4}));

    // Without sizes a face has nothing, whatever its flags say.
    const Decoded empty(MeshOf({{0xffff, {}, {1, 2, 3}}}));
    EXPECT_EQ(empty.byKindStatus, 0);
    EXPECT_EQ(empty.kinds, decltype(empty.kinds)());
    EXPECT_EQ(empty.faceTriangles, decltype(empty.faceTriangles)());
}

TEST_F(TessellationIndexes, AOneNormalStripOrFanWithoutItsFlagSplitsTheTwoExpansions) {
    // One triangle, then a strip of 3 vertices in a one-normal kind whose size word lacks the bit.
    // The raw decoder refuses the strip with -1 and keeps the triangle's six indexes. Both
    // expansions instead read a normal for each vertex, and the strip's order B C A gives 104, 4,
    // 105, 5, 103, 3.
    const Decoded strip(MeshOf({{0x0082, {1, 1, 3}, {100, 0, 101, 1, 102, 2, 103, 3, 104, 4, 105, 5}}}));
    EXPECT_EQ(strip.byKindStatus, -1);
    EXPECT_EQ(strip.kinds[0].size(), 6U);
    EXPECT_TRUE(strip.kinds[5].empty());
    const Indexes triangles = {100, 0, 101, 1, 102, 2, 104, 4, 105, 5, 103, 3};
    EXPECT_EQ(strip.faceStatus, 0);
    EXPECT_EQ(strip.faceTriangles[0], triangles);
    EXPECT_EQ(strip.meshStatus, 0);
    EXPECT_EQ(strip.meshTriangles[0], triangles);

    // For these three kinds the routes part: the face's connector still expands with a normal for
    // each vertex, while the mesh's gives -1 and leaves its vectors empty.
    for (const unsigned short flag : {0x0040, 0x4000, 0x8000}) {
        const Decoded other(MeshOf({{flag, {1, 3}, {100, 200, 0, 101, 201, 1, 102, 202, 2}}}));
        EXPECT_EQ(other.byKindStatus, -1);
        EXPECT_EQ(other.faceStatus, 0);
        EXPECT_EQ(other.faceTriangles[flag == 0x0040 ? 0 : 1].size(), flag == 0x0040 ? 6U : 9U);
        EXPECT_EQ(other.meshStatus, -1);
        EXPECT_EQ(other.meshTriangles, decltype(other.meshTriangles)());
    }
}

TEST_F(TessellationIndexes, ShortSizesAndStreamsGiveMinusOneAndKeepWhatCameBefore) {
    const struct {
        FaceData face;
        // The number of indexes already decoded when the fault is met. In the third row the
        // triangle uses six words, and a fan of 4 vertices needs eight where two remain.
        std::size_t kept;
    } cases[] = {
        {{0x0006, {1}, {100, 0, 101, 1, 102, 2}}, 6},             // the fans' count is missing
        {{0x0006, {1, 0xffffffff}, {100, 0, 101, 1, 102, 2}}, 6}, // 2^32 - 1 fans, and no size for any
        {{0x0006, {1, 1, 4}, {100, 0, 101, 1, 102, 2, 0, 0}}, 6}, // the stream ends in the fan
        {{0x0002, {0xffffffff}, {100, 0, 101, 1, 102, 2}}, 0},    // and long before the triangles do
        {{0x0044, {1, 0xffffffff, 0x7fffffff}, {100, 0}}, 0},     // also with the bits of a one-normal word set
    };
    for (const auto& face : cases) {
        SCOPED_TRACE(testing::PrintToString(face.face.sizes));
        const Decoded decoded(MeshOf({face.face}));
        EXPECT_EQ(decoded.byKindStatus, -1);
        EXPECT_EQ(decoded.kinds[0].size(), face.kept);
        EXPECT_EQ(decoded.faceStatus, -1);
        EXPECT_EQ(decoded.meshStatus, -1);
        EXPECT_EQ(decoded.faceTriangles[0].size(), face.kept);
    }

    Tess::Tess3D beyond = MeshOf({{0x0002, {1}, {}}});
    // Two below 2^32, with an empty stream. Added to the six words that one triangle needs, it
    // gives 4 in 32 bits, so a sum that wraps would name a place near the front of the stream.
    beyond.GetFaceTessData()[0].SetStartTriangulated(0xfffffffe);
    EXPECT_EQ(Decoded(beyond).faceStatus, -1);

    // The faces after one that cannot be decoded are never appended, so no room is made for them either.
    const Tess::Tess3D first = MeshOf({{0x0004, {1}, {}}, {0x0002, {1}, {100, 0, 101, 1, 102, 2}}});
    Indexes triangles, textured;
    EXPECT_EQ(Tess::Tess3DConnector(first).IndicesAsTriangle(triangles, textured), -1);
    EXPECT_TRUE(triangles.empty());
    EXPECT_EQ(triangles.capacity(), 0U);
}

TEST_F(TessellationIndexes, AWholeTessellationIsDecodedFaceAfterFace) {
    const Tess::Tess3D mesh =
        MeshOf({{0x0002, {1}, {100, 0, 101, 1, 102, 2}}, {0x0022, {1, 1}, {9, 9, 9, 9, 9, 9, 8, 7, 6, 5}}});
    const Tess::Tess3DConnector connector(mesh);
    EXPECT_EQ(connector.FacesSize(), 2U);
    std::array<Indexes, 12> kinds;
    EXPECT_EQ(connector.Indices(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7],
                                kinds[8], kinds[9], kinds[10], kinds[11]),
              0);
    EXPECT_EQ(kinds[0], (Indexes{100, 0, 101, 1, 102, 2, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(kinds[3], (Indexes{8, 7, 6, 5}));
    Indexes triangles, textured;
    EXPECT_EQ(connector.IndicesAsTriangle(triangles, textured), 0);
    EXPECT_EQ(triangles.size(), 18U);

    EXPECT_EQ(OutOfRangeMessage([&] { connector.IndicesPerFaceAsTriangle(2, triangles, textured); }),
              "out of range interface array");
    const Tess::FaceConnector second(mesh.GetFaceTessData()[1], 1, connector);
    EXPECT_EQ(second.GetFaceNumber(), 0U); // The local tessellation has no handle, and is not valid.

    // A pointer that is not null and a count of 7 go in, so the test sees that both outputs are
    // overwritten when there is nothing to give.
    double stale = 0;
    double* coordinates = &stale;
    unsigned int count = 7;
    for (const auto array :
         {&Tess::Tess3DConnector::Points, &Tess::Tess3DConnector::Normals, &Tess::Tess3DConnector::UV}) {
        EXPECT_EQ((connector.*array)(coordinates, count), 0);
        EXPECT_EQ(coordinates, nullptr);
        EXPECT_EQ(count, 0U);
    }
}

TEST_F(TessellationIndexes, ArraysThatTheSdkCountsButDoesNotGiveCannotBeDecoded) {
    Indexes stream = {100, 0, 101, 1, 102, 2};
    Indexes sizes = {1};
    const struct {
        const char* missing;
        unsigned int* stream;
        unsigned int* sizes;
    } cases[] = {{"the stream", nullptr, sizes.data()}, {"the sizes", stream.data(), nullptr}};
    for (const auto& face : cases) {
        SCOPED_TRACE(face.missing);
        YkrTessFaceData faceData;
        // The counts announce a complete triangle, one size word and six indexes, and in each row
        // one of the two pointers is null while the other is real. The decoders have to look at
        // the pointers and not just at the counts.
        faceData.UsedEntitiesFlags = 0x0002;
        faceData.SizesTriangulatedCount = 1;
        faceData.SizesTriangulated = face.sizes;
        YkrTess3DData meshData;
        meshData.TriangulatedIndexCount = 6;
        meshData.TriangulatedIndexes = face.stream;
        meshData.FaceCount = 1;
        meshData.FaceTessData = &faceData;
        const Tess::Tess3D mesh(Seed(meshData));
        const Decoded decoded(mesh);
        EXPECT_EQ(std::make_tuple(decoded.byKindStatus, decoded.faceStatus, decoded.meshStatus),
                  std::make_tuple(-1, -1, -1));
        EXPECT_EQ(decoded.kinds, decltype(decoded.kinds)());
        EXPECT_EQ(decoded.faceTriangles, decltype(decoded.faceTriangles)());
        EXPECT_EQ(decoded.meshTriangles, decltype(decoded.meshTriangles)());
    }

    // Without its face records a tessellation has no face to decode or to index; its other arrays are counted alone.
    YkrTess3DData facelessData;
    facelessData.FaceCount = 2;
    // Counts of 9, 6 and 9 come without their arrays. The loop at the end expects a null pointer
    // with 0 for each of them, not the stored count beside a null pointer.
    facelessData.NormalCount = 9;
    facelessData.TextureCoordCount = 6;
    YkrTessBaseData base;
    base.CoordCount = 9;
    const Tess::Tess3D faceless(SeedTessellation(facelessData, base));
    const Tess::Tess3DConnector connector(faceless);
    // The announced count of 2 is not passed on, so face number 0 is already out of range below,
    // while decoding the whole mesh gives -1 and not an empty success.
    EXPECT_EQ(connector.FacesSize(), 0U);
    std::array<Indexes, 12> kinds;
    EXPECT_EQ(connector.Indices(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7],
                                kinds[8], kinds[9], kinds[10], kinds[11]),
              -1);
    Indexes triangles, textured;
    EXPECT_EQ(connector.IndicesAsTriangle(triangles, textured), -1);
    EXPECT_EQ(OutOfRangeMessage([&] { connector.IndicesPerFaceAsTriangle(0, triangles, textured); }),
              "out of range interface array");
    EXPECT_TRUE(triangles.empty());
    for (const auto array :
         {&Tess::Tess3DConnector::Points, &Tess::Tess3DConnector::Normals, &Tess::Tess3DConnector::UV}) {
        double* coordinates = nullptr;
        unsigned int count = 7;
        EXPECT_EQ((connector.*array)(coordinates, count), 0);
        EXPECT_EQ(std::make_pair(coordinates, count), std::make_pair(static_cast<double*>(nullptr), 0U));
    }
}

/// The vectors of the caller's that a decoder appends to, each with an index of its own in it before the call, and so
/// no room for more.
struct CallersVectors {
    CallersVectors() {
        for (unsigned int kind = 0; kind < lists.size(); ++kind)
            lists[kind] = {900 + kind};
    }

    std::size_t Entries() const {
        return std::accumulate(lists.begin(), lists.end(), runs.size(),
                               [](std::size_t sum, const Indexes& list) { return sum + list.size(); });
    }

    std::array<Indexes, 12> lists;
    std::vector<int> runs{-9};
};

/// Calls a decoder of twelve vectors with those of `vectors`.
template <class Decoder> YkrStatus IntoTwelve(CallersVectors& vectors, const Decoder& decode) {
    auto& lists = vectors.lists;
    return decode(lists[0], lists[1], lists[2], lists[3], lists[4], lists[5], lists[6], lists[7], lists[8], lists[9],
                  lists[10], lists[11]);
}

TEST_F(TessellationIndexes, RunningOutOfMemoryLeavesEveryVectorAsItWasAndADecodeErrorKeepsWhatCameBefore) {
    // In the raw lists this face has 6 + 4 + 9 = 19 indexes. As triangles it has 6 + 6 + 9 = 21,
    // because the one-normal triangle grows by two.
    const FaceData threeKinds = {
        0x0222, {1, 1, 1}, {100, 0, 101, 1, 102, 2, 103, 3, 4, 5, 100, 200, 0, 101, 201, 1, 102, 202, 2}};
    // The fan takes 4 * 2 = 8 indexes and the one-normal fan 1 + 4 = 5, so 13 raw. Both give two
    // triangles of six indexes, 24 together.
    const FaceData fans = {0x0044, {1, 4, 1, kOneNormal | 4}, {100, 0, 101, 1, 102, 2, 103, 3, 104, 4, 5, 6, 7}};
    // A triangle, then a one-normal fan without its flag, which only FaceConnector::IndicesAsTriangle() reads.
    const FaceData unflagged = {0x0042, {1, 1, 3}, {100, 0, 101, 1, 102, 2, 103, 3, 104, 4, 105, 5}};
    // Fetched anew for every call, so that each call also builds the wrappers of the faces and of their arrays.
    const YkrHandle whole = Committed(MeshOf({threeKinds, fans})).GetId();
    // The same two faces with one behind them that the mesh's decoders refuse after its triangle.
    // That adds 6 to the totals: 32 becomes 38 for the raw lists, and 45 becomes 51 for the
    // triangles.
    const YkrHandle broken = Committed(MeshOf({threeKinds, fans, unflagged})).GetId();
    Indexes wireSizes = {2, 7, 8, 1, 5};
    YkrTess3DWireData wireData;
    wireData.SizesWiresCount = static_cast<std::uint32_t>(wireSizes.size());
    wireData.SizesWires = wireSizes.data();
    const YkrHandle wire = SeedTessellation(wireData, YkrTessBaseData{});

    using Decode = std::function<YkrStatus(const Tess::Tess3DConnector& mesh, CallersVectors& vectors)>;
    const auto faceOf = [](const Tess::Tess3DConnector& mesh, unsigned int index) {
        return Tess::FaceConnector(mesh.GetEntity().GetFaceTessData()[index], index, mesh);
    };
    const struct {
        const char* name;
        YkrHandle mesh;
        Decode decode;
        YkrStatus status;
        std::size_t appended; ///< In all, by a call that memory suffices for; a decode error keeps what came before.
    } decoders[] = {
        {"FaceConnector::Indices", broken,
         [&](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             const Tess::FaceConnector face = faceOf(mesh, 0);
             return IntoTwelve(vectors, [&](auto&... lists) { return face.Indices(lists...); });
         },
         0, 19},
        {"FaceConnector::Indices of a face that cannot be decoded", broken,
         [&](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             const Tess::FaceConnector face = faceOf(mesh, 2);
             return IntoTwelve(vectors, [&](auto&... lists) { return face.Indices(lists...); });
         },
         -1, 6},
        {"FaceConnector::IndicesAsTriangle", broken,
         [&](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return faceOf(mesh, 2).IndicesAsTriangle(vectors.lists[0], vectors.lists[1]);
         },
         0, 12},
        {"Tess3DConnector::IndicesPerFace", broken,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return IntoTwelve(vectors, [&](auto&... lists) { return mesh.IndicesPerFace(1, lists...); });
         },
         0, 13},
        {"Tess3DConnector::IndicesPerFaceAsTriangle", broken,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return mesh.IndicesPerFaceAsTriangle(0, vectors.lists[0], vectors.lists[1]);
         },
         0, 21},
        {"Tess3DConnector::IndicesPerFaceAsTriangle of a face that cannot be decoded", broken,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return mesh.IndicesPerFaceAsTriangle(2, vectors.lists[0], vectors.lists[1]);
         },
         -1, 6},
        {"Tess3DConnector::Indices", whole,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return IntoTwelve(vectors, [&](auto&... lists) { return mesh.Indices(lists...); });
         },
         0, 32},
        {"Tess3DConnector::Indices up to a face that cannot be decoded, into one vector for all kinds", broken,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             // One vector stands for all twelve outputs. Undoing a call that ran out of memory
             // must still bring it back to its single old index, although the decoder sees twelve
             // references to it.
             Indexes& all = vectors.lists[0];
             return mesh.Indices(all, all, all, all, all, all, all, all, all, all, all, all);
         },
         -1, 38},
        {"Tess3DConnector::IndicesAsTriangle", whole,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return mesh.IndicesAsTriangle(vectors.lists[0], vectors.lists[1]);
         },
         0, 45},
        {"Tess3DConnector::IndicesAsTriangle up to a face that cannot be decoded", broken,
         [](const Tess::Tess3DConnector& mesh, CallersVectors& vectors) {
             return mesh.IndicesAsTriangle(vectors.lists[0], vectors.lists[1]);
         },
         -1, 51},
        {"Tess3DWireConnector::Indices", nullptr,
         [&](const Tess::Tess3DConnector& /*mesh*/, CallersVectors& vectors) {
             // This row has no mesh handle; the wrapper that the common code makes from null is
             // ignored, and the wire tessellation is built here. Its sizes {2, 7, 8, 1, 5} give
             // the runs 0, 2 and 1.
             const Tess::Tess3DWire tessellation(wire);
             return Tess::Tess3DWireConnector(tessellation).Indices(vectors.runs);
         },
         0, 3},
    };
    const CallersVectors before;
    for (const auto& decoder : decoders) {
        // Builds the wrappers anew from the handle, so their allocations are among those that can
        // be made to fail. The tessellation is declared before the connector that uses it and so
        // outlives it.
        const auto call = [&](CallersVectors& vectors) {
            const Tess::Tess3D tessellation(decoder.mesh);
            const Tess::Tess3DConnector mesh(tessellation);
            return decoder.decode(mesh, vectors);
        };
        CallersVectors decoded;
        EXPECT_EQ(call(decoded), decoder.status) << decoder.name;
        EXPECT_EQ(decoded.Entries(), before.Entries() + decoder.appended) << decoder.name;

        for (const Failing failing : {Failing::AllocateInLibrary, Failing::OperatorNewInLibrary}) {
            SCOPED_TRACE(std::string(decoder.name) + (failing == Failing::AllocateInLibrary
                                                          ? ", failing Ykr::Allocate"
                                                          : ", failing operator new"));
            std::optional<CallersVectors> vectors;
            int checked = 0;
            FailEachAllocation(
                [&] {
                    vectors.reset();
                    vectors.emplace(); // A failure of the test's own leaves nothing to check.
                    EXPECT_EQ(call(*vectors), decoder.status);
                    EXPECT_EQ(vectors->lists, decoded.lists);
                    EXPECT_EQ(vectors->runs, decoded.runs);
                },
                [&] {
                    // An empty optional means that the failure struck while the starting vectors
                    // were built, before the decoder ran. Counting the other failures guards
                    // against a loop that checks nothing.
                    if (vectors) {
                        ++checked;
                        EXPECT_EQ(vectors->lists, before.lists);
                        EXPECT_EQ(vectors->runs, before.runs);
                    }
                },
                failing);
            // Every decoder's vectors grow; the wrappers that it builds take their nodes from Ykr::Allocate() only
            // where nodes come from the heap, under AddressSanitizer.
            if (failing == Failing::OperatorNewInLibrary) {
                EXPECT_GT(checked, 0);
            }
        }
    }
}

TEST_F(TessellationIndexes, WireRunsAreCountedWithoutEverWrapping) {
    // The expected runs begin with 0 and then hold the length of each wire, so {3, 0, 1, 2, 2, 2,
    // 3} gives 0, 3, 2. Without sizes the points form one run, and 9 coordinates are 3 points. In
    // the row with 2^32 - 1, the cursor stands at 3 after reading that length, and 3 + 4294967295
    // is 2 in 32 bits, the place of the same word again. As an int that length is -1.
    const struct {
        Indexes sizes;
        std::vector<double> coordinates;
        std::vector<int> runs;
        YkrStatus status;
        std::uint32_t missingSizes;       ///< A count of sizes that come without their array.
        std::uint32_t missingCoordinates; ///< The same for the coordinates.
    } wires[] = {
        {{}, std::vector<double>(9), {0, 3}, 0, 0, 0},
        {{}, {}, {}, 0, 0, 0},
        {{2, 7, 8}, {}, {0, 2}, 0, 0, 0},
        {{3, 0, 1, 2, 2, 2, 3}, {}, {0, 3, 2}, 0, 0, 0},
        // A last run may claim more than remains; one of 2^32 - 1 would bring a 32-bit cursor back to where it was.
        {{1, 5, 0xffffffff}, {}, {0, 1, -1}, 0, 0, 0},
        {{4, 1, 2}, {}, {0, 4}, 0, 0, 0},
        // Counted wires that are missing are not one wire through every point.
        {{}, std::vector<double>(9), {}, -1, 4, 0},
        {{}, {}, {}, 0, 0, 9},
    };
    for (const auto& wire : wires) {
        SCOPED_TRACE(testing::PrintToString(wire.sizes) + " over " + std::to_string(wire.coordinates.size()));
        Indexes sizes = wire.sizes;
        std::vector<double> coordinates = wire.coordinates;
        YkrTess3DWireData wireData;
        // A nonzero missing count also serves as the flag: it replaces the true count and sets the
        // pointer to null. Zero means that the array and its real size are used.
        wireData.SizesWiresCount = wire.missingSizes ? wire.missingSizes : static_cast<std::uint32_t>(sizes.size());
        wireData.SizesWires = wire.missingSizes ? nullptr : sizes.data();
        YkrTessBaseData base;
        base.CoordCount =
            wire.missingCoordinates ? wire.missingCoordinates : static_cast<std::uint32_t>(coordinates.size());
        base.Coords = wire.missingCoordinates ? nullptr : coordinates.data();
        const Tess::Tess3DWire tessellation(SeedTessellation(wireData, base));
        const Tess::Tess3DWireConnector connector(tessellation);
        std::vector<int> runs;
        EXPECT_EQ(connector.Indices(runs), wire.status);
        EXPECT_EQ(runs, wire.runs);
        // Counted coordinates without an array are no fault here: the row expects status 0 and no
        // runs, and Points() has to give a null pointer with a count of 0, not 9.
        if (wire.missingCoordinates) {
            double* points = nullptr;
            unsigned int count = 7;
            EXPECT_EQ(connector.Points(points, count), 0);
            EXPECT_EQ(std::make_pair(points, count), std::make_pair(static_cast<double*>(nullptr), 0U));
        }
    }
}

} // namespace
} // namespace Ykr::Test
