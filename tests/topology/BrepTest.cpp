/*
 * Checks the topology wrappers against a unit cube that the fixture builds from the corners up:
 * vertices, edges, co-edges, loops, faces, shell, connex, brep. The fixture keeps just handles,
 * and a test wraps one to fetch the entity anew, so what it reads has passed through a commit.
 * Several tests put stubs with made-up handles in place of entry points, to show that the subject
 * of a call may lie inside its output and that outputs arrive even with a failure status. The last
 * test compares the allocations of the wrappers with those of the same walk by hand.
 */
#include "support/Allocations.h"
#include "support/Contract.h"

#include <algorithm>
#include <array>
#include <map>

namespace Ykr::Test {

// A class gets the tests of EntityContract only through a row here. Vertex is listed without a
// structure, which fits CornerAt(): it has to wrap the handle as a UniqueVertex to reach a point.
INSTANTIATE_TEST_SUITE_P(Topo, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Topo::Body, YkrTopoBodyData>(Kind::Settable),
                             EntityClass<Topo::BrepData, YkrTopoBrepDataData>(Kind::Creatable),
                             EntityClass<Topo::CoEdge, YkrTopoCoEdgeData>(Kind::Creatable),
                             EntityClass<Topo::Connex, YkrTopoConnexData>(Kind::Creatable),
                             EntityClass<Topo::Context, YkrTopoContextData>(Kind::Creatable),
                             EntityClass<Topo::Edge, YkrTopoEdgeData>(Kind::Creatable),
                             EntityClass<Topo::Face, YkrTopoFaceData>(Kind::Creatable),
                             EntityClass<Topo::Loop, YkrTopoLoopData>(Kind::Creatable),
                             EntityClass<Topo::MultipleVertex, YkrTopoMultipleVertexData>(Kind::Creatable),
                             EntityClass<Topo::Shell, YkrTopoShellData>(Kind::Creatable),
                             EntityClass<Topo::SingleWireBody, YkrTopoSingleWireBodyData>(Kind::Creatable),
                             EntityClass<Topo::UniqueVertex, YkrTopoUniqueVertexData>(Kind::Creatable),
                             HandleOnlyClass<Topo::Vertex>(),
                             EntityClass<Topo::WireEdge, YkrTopoWireEdgeData>(Kind::Creatable),
                         }),
                         ClassName);

namespace {

using testing::ElementsAre;

/// A unit cube in the stand-in, of which only handles are left. Bits 0 to 2 of a corner's number are its x, y and z.
class BrepTest : public SdkTest {
protected:
    // Neighbours in a row, the last and the first included, differ in one bit, so an edge of the
    // cube joins them: 0, 1, 3, 2 goes round the side z = 0. The rows come in pairs, for z, y and
    // x at 0 and at 1. The walk test expects the corners in exactly this order.
    static constexpr std::array<std::array<int, 4>, 6> kSides{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};

    // Children are committed before their parents, because a parent refers to them by handle. The
    // vertices come first of all: EdgeBetween() looks them up with at(), which throws if one is
    // missing.
    void SetUp() override {
        SdkTest::SetUp();
        for (int corner = 0; corner < 8; ++corner)
            vertexIds.push_back(MakeVertex(corner));

        Topo::Shell shell;
        // This also gives the shell six orientations, which the loop below fills by index without
        // a resize of their own.
        shell.GetFaces().resize(kSides.size());
        for (unsigned int side = 0; side < kSides.size(); ++side) {
            shell.GetFaces()[side] = MakeFace(kSides[side]);
            shell.GetOrientationWithShell()[side] = side % 2;
        }
        Topo::Connex connex;
        connex.SetShells(ArrayOf<Topo::ShellArray>(Committed(shell)));
        Topo::BrepData brep;
        brep.SetConnexes(ArrayOf<Topo::ConnexArray>(Committed(connex)));

        faceIds = HandlesIn(shell.GetFaces());
        // Committed() takes its argument by value and commits that copy, so the handle is read
        // from the copy that went into the connex and not from the local shell.
        shellId = connex.GetShells()[0].GetId();
        brepId = Committed(brep).GetId();
    }

    // Makes a face with one loop of four co-edges and returns it committed. The handle of the loop
    // is appended to loopIds, so after SetUp() loopIds[n] is the loop of faceIds[n].
    Topo::Face MakeFace(const std::array<int, 4>& corners) {
        Topo::Loop loop;
        loop.GetCoEdges().resize(4);
        for (unsigned int index = 0; index < 4; ++index) {
            const int from = corners[index];
            // The remainder closes the loop: the co-edge at index 3 leads back to the first
            // corner.
            const int to = corners[(index + 1) % 4];
            Topo::CoEdge& coEdge = loop.GetCoEdges()[index];
            coEdge.SetEdge(EdgeBetween(from, to));
            // Edges run from lower to higher, so on the side 0, 1, 3, 2 the steps 0-1 and 1-3
            // follow their edges, while 3-2 and 2-0 go against them.
            coEdge.SetOrientationWithLoop(from < to);
            // Committed through the reference, so that the handle ends up in the co-edge that the
            // loop holds.
            EXPECT_EQ(coEdge.Commit(), YkrStatusSuccess);
        }
        Topo::Face face;
        face.SetLoops(ArrayOf<Topo::LoopArray>(Committed(loop)));
        loopIds.push_back(face.GetLoops()[0].GetId());
        return Committed(face);
    }

    // Undoes MakeVertex(): the point (1, 0, 1) gives 1 + 0 + 4 = 5. The type is checked first,
    // since the handle of a Vertex alone does not tell that there is a point behind it.
    static int CornerAt(const Topo::Vertex& vertex) {
        EXPECT_EQ(Entity(vertex.GetId()).GetEntityType(), YkrEntityTypeTopoUniqueVertex);
        const Vector3d point = Topo::UniqueVertex(vertex.GetId()).GetPoint();
        return static_cast<int>(point.GetX() + 2 * point.GetY() + 4 * point.GetZ());
    }

    // The key has the lower corner first. SetUp() leaves 12 entries for 24 co-edges, as two sides
    // share each edge.
    std::map<std::pair<int, int>, YkrHandle> edgeIds;
    std::vector<YkrHandle> faceIds;
    std::vector<YkrHandle> loopIds;
    YkrHandle shellId{};
    YkrHandle brepId{};

private:
    static YkrHandle MakeVertex(int corner) {
        Topo::UniqueVertex vertex;
        vertex.GetPoint().SetX(corner & 1);
        // The shift binds tighter than the mask: corner 6 gives x = 0, y = 1, z = 1.
        vertex.GetPoint().SetY(corner >> 1 & 1);
        vertex.GetPoint().SetZ(corner >> 2 & 1);
        return Committed(vertex).GetId();
    }

    /// Edges run from the lower corner to the higher.
    Topo::Edge EdgeBetween(int from, int to) {
        // Looking up a new pair inserts a null handle, which marks an edge still to be made. The
        // assignment below goes through this reference into the map, so the step 3-2 finds the
        // edge that 2-3 made.
        YkrHandle& handle = edgeIds[std::minmax(from, to)];
        if (!handle) {
            Topo::Edge edge;
            edge.SetStartVertex(Topo::Vertex(vertexIds.at(static_cast<std::size_t>(std::min(from, to)))));
            edge.SetEndVertex(Topo::Vertex(vertexIds.at(static_cast<std::size_t>(std::max(from, to)))));
            handle = Committed(edge).GetId();
        }
        return Topo::Edge(handle);
    }

    // Indexed by the number of the corner, because SetUp() appends them in that order.
    std::vector<YkrHandle> vertexIds;
};

/// A set that holds the box as a model, with a tessellation of two faces: the first of two triangles, the second of
/// one.
YkrHandle NewSetOfTheBox(YkrHandle brepId) {
    Tess::Tess3D tessellation;
    // Nine indexes make three triangles: the first face uses 0 to 5, and the second starts at 6.
    tessellation.GetTriangulatedIndexes() = ArrayOf<UnsignedLongArray>(0U, 1U, 2U, 0U, 2U, 3U, 4U, 5U, 6U);
    Tess::FaceArray& faces = tessellation.GetFaceTessData();
    faces.resize(2);
    faces[0].GetSizesTriangulated() = ArrayOf<UnsignedLongArray>(2U);
    faces[1].SetStartTriangulated(6);
    faces[1].GetSizesTriangulated() = ArrayOf<UnsignedLongArray>(1U);
    // The coordinates are set through the base class, so the committed tessellation is wrapped
    // again by its handle and committed a second time. Both commits concern one entity, which
    // therefore carries faces and coordinates.
    Tess::Base points(Committed(tessellation).GetId());
    points.GetCoords().resize(21);
    points.GetCoords()[20] = 7.5;

    Ri::BrepModel model;
    model.SetBrepData(Topo::BrepData(brepId));
    // The same step as for the tessellation: the model is committed first, then its handle is
    // wrapped as the base class to attach the points.
    Ri::RepresentationItem item(Committed(model).GetId());
    item.SetTessBase(Committed(points));
    Ri::Set set = Committed(Ri::Set());
    set.SetRepItems(ArrayOf<Ri::RepresentationItemArray>(Committed(item)));
    EXPECT_EQ(set.Edit(), YkrStatusSuccess);
    return set.GetId();
}

TEST_F(BrepTest, ABoxIsWalkedFromTheHandleOfItsSetDownToItsCornersAndTriangles) {
    const Ri::Set set(NewSetOfTheBox(brepId));
    const Ri::RepresentationItem& item = set.GetRepItems().at(0);
    ASSERT_EQ(Entity(item.GetId()).GetEntityType(), YkrEntityTypeRiBrepModel);
    // The item is held as its base class, so its handle is wrapped again to get at the brep. The
    // model needs a name because the references below lead into it.
    const Ri::BrepModel model(item.GetId());
    const Topo::Shell& shell = model.GetBrepData().GetConnexes().at(0).GetShells().at(0);
    EXPECT_THAT(ValuesIn(shell.GetOrientationWithShell()), ElementsAre(0, 1, 0, 1, 0, 1));

    for (unsigned int side = 0; side < kSides.size(); ++side) {
        const Topo::CoEdgeArray& coEdges = shell.GetFaces().at(side).GetLoops().at(0).GetCoEdges();
        std::vector<int> corners;
        for (unsigned int index = 0; index < coEdges.size(); ++index) {
            const Topo::Edge& edge = coEdges[index].GetEdge();
            // Takes the corner at which the co-edge begins. For the step 3-2 the edge runs from 2
            // to 3 and the orientation is false, so its end vertex, 3, is the right one.
            corners.push_back(
                CornerAt(coEdges[index].GetOrientationWithLoop() ? edge.GetStartVertex() : edge.GetEndVertex()));
        }
        EXPECT_THAT(corners, testing::ElementsAreArray(kSides[side]));
    }

    const Tess::Base& points = item.GetTessBase();
    EXPECT_EQ(points.GetCoords().size(), 21U);
    EXPECT_EQ(points.GetCoords()[20], 7.5);
    // The item hands out only the base class; the faces are reached by wrapping the same handle as
    // a Tess3D.
    const Tess::Tess3D tessellation(points.GetId());
    const Tess::FaceArray& faces = tessellation.GetFaceTessData();
    ASSERT_EQ(faces.size(), 2U);
    EXPECT_THAT(ValuesIn(faces[0].GetSizesTriangulated()), ElementsAre(2U));
    EXPECT_EQ(faces[1].GetStartTriangulated(), 6U);
    EXPECT_THAT(ValuesIn(faces[1].GetSizesTriangulated()), ElementsAre(1U));
    // Position 6 is where the second face starts, and its triangle is 4, 5, 6.
    EXPECT_EQ(tessellation.GetTriangulatedIndexes()[6], 4U);
}

TEST_F(BrepTest, BuildingTheSetOfTheBoxAndWalkingItSurvivesEachFailedAllocation) {
    // Building and walking both happen inside the action, so failures can hit either. Nothing is
    // carried over from one run to another except the box, which SetUp() made.
    FailEachAllocation([&] {
        const Ri::Set set(NewSetOfTheBox(brepId));
        const Ri::BrepModel model(set.GetRepItems().at(0).GetId());
        const Topo::Shell& shell = model.GetBrepData().GetConnexes().at(0).GetShells().at(0);
        for (unsigned int side = 0; side < shell.GetFaces().size(); ++side) {
            const Topo::CoEdgeArray& coEdges = shell.GetFaces()[side].GetLoops().at(0).GetCoEdges();
            for (unsigned int index = 0; index < coEdges.size(); ++index)
                EXPECT_TRUE(coEdges[index].GetEdge().GetStartVertex());
        }
        EXPECT_EQ(Tess::Tess3D(set.GetRepItems()[0].GetTessBase().GetId()).GetFaceTessData().size(), 2U);
    });
}

TEST_F(BrepTest, TheFacesAndOrientationsOfAShellKeepOneSize) {
    Topo::Shell shell(shellId);
    // Both references are held through all the changes below, so the test also shows that the two
    // arrays stay in place while their contents are replaced.
    Topo::FaceArray& faces = shell.GetFaces();
    ByteArray& orientations = shell.GetOrientationWithShell();

    // The argument is the shell's own array, which must not be emptied before it is read.
    shell.SetFaces(shell.GetFaces());
    EXPECT_EQ(HandlesIn(faces), faceIds);
    shell.SetFaces(ArrayOf<Topo::FaceArray>(faces[5], faces[4]));
    // Orientations stay with the position and not with the face: faces 5 and 4 had 1 and 0, yet
    // the first two values, 0 and 1, remain.
    EXPECT_THAT(ValuesIn(orientations), ElementsAre(0, 1));
    faces.resize(3);
    EXPECT_THAT(ValuesIn(orientations), ElementsAre(0, 1, 0));
    orientations.resize(4);
    // The coupling works in both directions: growing the orientations adds faces with null
    // handles.
    EXPECT_THAT(HandlesIn(faces), ElementsAre(faceIds[5], faceIds[4], nullptr, nullptr));

    ASSERT_EQ(Topo::BrepData(brepId).GetFaces(faces), YkrStatusSuccess);
    // A query that fills the shell's own array resizes the orientations too. Positions 3 and 5
    // held 1 at first and are now 0, so growth does not bring old values back.
    EXPECT_THAT(ValuesIn(orientations), ElementsAre(0, 1, 0, 0, 0, 0));

    shell.SetFaces(Topo::FaceArray());
    EXPECT_EQ(orientations.size(), 0u);
    EXPECT_EQ(Peek<YkrTopoShellData>(shell).OrientationWithShell, nullptr);
}

TEST_F(BrepTest, AFaceHandedOutStaysThroughARefetchOfAsManyFaces) {
    YkrTopoFaceData surfaceless;
    surfaceless.Tolerance = 0.5;
    const YkrHandle replacement = Seed(surfaceless);
    Topo::Shell shell(shellId);
    Topo::Face& first = shell.GetFaces()[0];
    const Topo::Face& second = shell.GetFaces()[1];
    // Read before the change, so that the loops of the second face are already loaded when the
    // shell is fetched again.
    const std::size_t loops = second.GetLoops().size();
    // A shallow copy: its pointers still lead into the wrapper's structure. Hence the faces are
    // copied to a vector and the pointer is redirected, instead of writing to memory that the
    // wrapper holds.
    YkrTopoShellData changed = Peek<YkrTopoShellData>(shell);
    std::vector<YkrHandle> faces(changed.Faces, changed.Faces + changed.FaceCount);
    faces[0] = replacement;
    changed.Faces = faces.data();
    // Overwrites the entity behind the wrapper's back; the wrapper shows the old faces until
    // Fetch().
    Seed(changed, shellId);

    ASSERT_EQ(shell.Fetch(), YkrStatusSuccess);
    // With the count unchanged at six, the face objects are reused. The reference therefore stays
    // valid and shows the replacement, with its tolerance and without loops.
    EXPECT_EQ(&shell.GetFaces()[0], &first);
    EXPECT_EQ(first.GetId(), replacement);
    EXPECT_EQ(first.GetTolerance(), 0.5);
    EXPECT_EQ(first.GetLoops().size(), 0u);
    EXPECT_EQ(second.GetId(), faceIds[1]);
    EXPECT_EQ(second.GetLoops().size(), loops);
}

TEST_F(BrepTest, AListReplacesTheEarlierOneWhateverTheStatus) {
    Topo::BrepData brep(brepId);
    Topo::FaceArray faces;
    // The second round passes a list that is already full, and six faces rather than twelve must
    // come out.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(brep.GetFaces(faces), YkrStatusSuccess);
        EXPECT_EQ(HandlesIn(faces), faceIds);
        EXPECT_EQ(faces[5].GetLoops().size(), 1u);
    }
    const auto refusal = StubStatus<YkrTopoBrepDataGetFaces>(kSdkFailure);
    EXPECT_EQ(brep.GetFaces(faces), kSdkFailure);
    // A refused query empties the list, so no faces of the last round pass for an answer.
    EXPECT_EQ(faces.size(), 0u);
    EXPECT_TRUE(brep);
}

TEST_F(BrepTest, TheEdgeOfAListQueryMayBelongToItsOutput) {
    const auto answer = [&](YkrHandle brep, std::uint32_t* count, YkrHandle** handles, std::uintptr_t first) {
        EXPECT_EQ(brep, brepId);
        *count = 2;
        *handles = SdkArray({FakeHandle(first), FakeHandle(first + 1)});
        return YkrStatusSuccess;
    };
    // The number is captured by value, because the returned lambda outlives this call; the
    // reference capture serves for `answer`, which lives as long as the test.
    const auto answerForSecondEdge = [&](std::uintptr_t first) {
        return [&, first](YkrHandle brep, YkrHandle edge, std::uint32_t* count, YkrHandle** handles) {
            EXPECT_EQ(edge, FakeHandle(11));
            return answer(brep, count, handles, first);
        };
    };
    const auto edgeQuery = Stub<YkrTopoBrepDataGetEdges>([&](auto... arguments) { return answer(arguments..., 10); });
    const auto surfaceQuery = Stub<YkrTopoEdgeGetSurfaces>(answerForSecondEdge(20));
    const auto coEdgeQuery = Stub<YkrTopoEdgeGetCoEdges>(answerForSecondEdge(30));

    Topo::BrepData brep(brepId);
    Topo::EdgeArray edges;
    Surf::BaseArray surfaces;
    ASSERT_EQ(brep.GetEdges(edges), YkrStatusSuccess);
    EXPECT_EQ(brep.GetEdgeSurfaces(edges[1], surfaces), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(surfaces), ElementsAre(FakeHandle(20), FakeHandle(21)));
    // The subject, edge 11, is an element of the list that gets replaced. Its handle has to be
    // read before the list changes, which the stub checks.
    EXPECT_EQ(brep.GetCoEdges(edges[1], edges), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(edges), ElementsAre(FakeHandle(30), FakeHandle(31)));
}

TEST_F(BrepTest, TheSubjectOfASingleQueryMayBelongToItsOutput) {
    const auto answer = [&](YkrHandle subject, YkrHandle result) {
        return [this, subject, result](YkrHandle brep, YkrHandle asked, YkrHandle* found) {
            EXPECT_EQ(brep, brepId);
            EXPECT_EQ(asked, subject);
            *found = result;
            return YkrStatusSuccess;
        };
    };
    Topo::BrepData brep(brepId);

    const auto faceQuery = Stub<YkrTopoLoopGetFace>(answer(loopIds[0], faceIds[1]));
    Topo::Face face(faceIds[0]);
    // The loop asked about belongs to the face that receives the answer. The face turns from side
    // 0 into side 1, and its loop with it.
    EXPECT_EQ(brep.GetLoopFace(face.GetLoops()[0], face), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(face.GetLoops()), ElementsAre(loopIds[1]));

    const auto shellQuery = Stub<YkrTopoFaceGetShell>(answer(faceIds[1], shellId));
    Topo::Shell shell;
    shell.SetFaces(ArrayOf<Topo::FaceArray>(face));
    EXPECT_EQ(brep.GetFaceShell(shell.GetFaces()[0], shell), YkrStatusSuccess);
    EXPECT_EQ(HandlesIn(shell.GetFaces()), faceIds);

    const auto orientationQuery = Stub<YkrTopoFaceGetShellAndOrientation>(
        [&](YkrHandle owner, YkrHandle asked, YkrHandle* found, std::uint8_t* orientation) {
            *orientation = 2;
            // Answers with a new shell without faces, so the shell that held the subject ends up
            // empty. The orientation 2 shows that the value is passed on as it is, not reduced to
            // 0 or 1.
            return answer(faceIds[3], Seed(YkrTopoShellData{}))(owner, asked, found);
        });
    unsigned char orientation = 0;
    EXPECT_EQ(brep.GetFaceShellAndOrientation(shell.GetFaces()[3], shell, orientation), YkrStatusSuccess);
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(shell.GetFaces().size(), 0u);

    Topo::Edge& edge = face.GetLoops()[0].GetCoEdges()[0].GetEdge();
    const auto curveQuery = Stub<YkrTopoEdgeGetOrCompute3DCurve>(answer(edge.GetId(), FakeHandle(7)));
    // Here it is the other way round: the output is a part of the subject.
    EXPECT_EQ(brep.GetOrCompute3DCurveFromEdge(edge, edge.GetCurve3d()), YkrStatusSuccess);
    EXPECT_EQ(edge.GetCurve3d().GetId(), FakeHandle(7));
}

TEST_F(BrepTest, GetLoopFetchesOnSuccessAndReturnsItsOwnStatus) {
    // The stub captures this by reference, so a later assignment changes its answer.
    YkrHandle answer = loopIds[1];
    const auto query = Stub<YkrTopoCoedgeGetLoop>([&](YkrHandle coEdge, YkrHandle* loop) {
        if (!coEdge)
            return kSdkFailure;
        *loop = answer;
        return YkrStatusSuccess;
    });
    Topo::Face face(faceIds[0]);
    Topo::Loop& loop = face.GetLoops()[0];

    EXPECT_EQ(loop.GetCoEdges()[0].GetLoop(loop), YkrStatusSuccess);
    // The loop was changed through a reference, and the structure of the face that holds it
    // follows.
    EXPECT_EQ(Peek<YkrTopoFaceData>(face).Loops[0], loopIds[1]);
    EXPECT_EQ(HandlesIn(loop.GetCoEdges()), HandlesIn(Topo::Loop(loopIds[1]).GetCoEdges()));

    const auto fetches = Spy<YkrTopoLoopGet>();
    EXPECT_EQ(Topo::CoEdge().GetLoop(loop), kSdkFailure);
    // The spy would also count a call with a null handle, so zero means that the old contents were
    // neither fetched again nor given back. The loop keeps its co-edges, and the next query starts
    // from one of them.
    EXPECT_EQ(fetches.Calls(), 0);

    answer = FakeHandle(1);
    EXPECT_EQ(loop.GetCoEdges()[0].GetLoop(loop), YkrStatusSuccess);
    // GetLoop() reports only on the query; that the fetch of the unknown handle failed is left in
    // the status of the loop.
    EXPECT_EQ(loop.GetStatus(), StandIn::kUnknownHandle);
}

TEST_F(BrepTest, ACoEdgeHandsItsAnalyticQueriesToTheSdk) {
    // Turns the tolerance into the number of the curve's handle, so that a tolerance of 4 can be
    // recognised as handle 4. The failure status shows that both outputs are filled in regardless.
    const auto answer = [](YkrHandle coEdge, double tolerance, YkrHandle* curve, YkrEAnalyticType* type) {
        EXPECT_EQ(coEdge, FakeHandle(1));
        *curve = FakeHandle(static_cast<std::uintptr_t>(tolerance));
        *type = YkrEAnalyticType{3};
        return kSdkFailure;
    };
    const auto conversion = Stub<YkrGetCurveAsAnalyticFromCoEdge>(answer);
    const auto simplification = Stub<YkrSimplifyCurveWithAnalyticsFromCoEdge>(
        [&](YkrHandle coEdge, double tolerance, std::uint32_t count, const YkrEEntityType* types, auto... outputs) {
            EXPECT_THAT(std::vector<int>(types, types + count), ElementsAre(8, 9));
            return answer(coEdge, tolerance, outputs...);
        });
    Topo::CoEdge coEdge(FakeHandle(1));
    Crv::Base curve;
    YkrEAnalyticType type{};

    EXPECT_EQ(coEdge.GetCurveAsAnalytics(4, curve, type), kSdkFailure);
    EXPECT_EQ(curve.GetId(), FakeHandle(4));
    EXPECT_EQ(type, YkrEAnalyticType{3});

    const auto types = ArrayOf<EntityTypeArray>(YkrEEntityType{8}, YkrEEntityType{9});
    EXPECT_EQ(coEdge.SimplifyCurveWithAnalytics(5, types, curve, type), kSdkFailure);
    EXPECT_EQ(curve.GetId(), FakeHandle(5));
    // The wrapper takes over the handle, but does not own it.
    EXPECT_FALSE(curve.HasOwnership());
}

TEST_F(BrepTest, AFaceAsksForItsAreaInAContext) {
    const auto query = Stub<YkrComputeFaceArea>([&](YkrHandle face, YkrHandle context, double* area) {
        EXPECT_EQ(face, faceIds[0]);
        EXPECT_EQ(context, FakeHandle(2));
        *area = 1.5;
        return kSdkFailure;
    });
    double area = 0;
    EXPECT_EQ(Topo::Face(faceIds[0]).ComputeFaceArea(Topo::Context(FakeHandle(2)), area), kSdkFailure);
    EXPECT_EQ(area, 1.5);
}

TEST_F(BrepTest, AFaceClassifiesAPointOfItsOwnAndLeavesTheAnswerToTheSdk) {
    const FaceUVPointInsideManager manager(FakeHandle(3));
    Topo::Face face(faceIds[1]);
    Vector2d point;
    unsigned char classification = 0;
    const auto query = Stub<YkrFaceUVPointInside>(
        [&](YkrHandle asked, YkrHandle classified, const YkrVector2dData* uv, double tolerance, unsigned char* result) {
            EXPECT_EQ(asked, FakeHandle(3));
            EXPECT_EQ(classified, faceIds[1]);
            // Compares addresses, not values: the entry point must get the structure inside
            // `point` itself, and below it the caller's own variable for the result.
            EXPECT_EQ(uv, &Peek<YkrVector2dData>(point));
            EXPECT_EQ(tolerance, 0.5);
            EXPECT_EQ(result, &classification);
            *result = 2;
            return kSdkFailure;
        });
    EXPECT_EQ(face.UVPointInside(manager, point, 0.5, classification), kSdkFailure);
    EXPECT_EQ(classification, 2);
    EXPECT_EQ(query.Calls(), 1);
}

TEST_F(BrepTest, AReferenceLeadsBackToItsBrep) {
    Misc::ReferenceOnTopology reference;
    EXPECT_FALSE(reference.GetBrep());
    reference.SetBrep(Topo::BrepData(brepId));
    EXPECT_EQ(reference.GetBrep().GetId(), brepId);

    // A fresh wrapper around the handle, so the brep comes from the committed reference and not
    // from the object set above.
    const Misc::ReferenceOnTopology fetched(Committed(reference).GetId());
    EXPECT_THAT(HandlesIn(fetched.GetBrep().GetConnexes().at(0).GetShells()), ElementsAre(shellId));
}

/// Fetches a structure without a wrapper, shows it to `visit`, and gives it back.
template <class Data, class Visitor> void VisitByHand(YkrGet<Data>* get, YkrHandle entity, Visitor visit) {
    Data data;
    EXPECT_EQ(get(entity, &data), YkrStatusSuccess);
    // The pointers in `data` are lent until the call with the null handle, so `visit` must not
    // keep them. A nested visit runs while the structures above it are still on loan.
    visit(data);
    get(nullptr, &data);
}

TEST_F(BrepTest, WalkingToTheEdgesCostsAboutTwoAllocationsForEachEntity) {
    constexpr unsigned int kFaces = 600;
    // One face, one loop, four co-edges and four edges.
    constexpr unsigned int kEntitiesOfAFace = 1 + 1 + 4 + 4;
    std::vector<YkrHandle> manyFaces;
    while (manyFaces.size() < kFaces) {
        edgeIds.clear(); // No edge is shared, so that each one is new to the registry.
        manyFaces.push_back(MakeFace(kSides[0]).GetId());
    }
    YkrTopoShellData seeded;
    std::vector<std::uint8_t> orientations(kFaces);
    seeded.FaceCount = kFaces;
    seeded.Faces = manyFaces.data();
    seeded.OrientationWithShell = orientations.data();
    // Seed() makes a deep copy, so the shell does not depend on the vectors.
    const YkrHandle largeShell = Seed(seeded);

    unsigned int edgesByHand = 0;
    const auto visitCoEdge = [&](const YkrTopoCoEdgeData& coEdge) {
        VisitByHand(YkrTopoEdgeGet, coEdge.Edge, [&](const YkrTopoEdgeData& /*edge*/) { ++edgesByHand; });
    };
    const auto visitLoop = [&](const YkrTopoLoopData& loop) {
        for (std::uint32_t index = 0; index < loop.CoEdgeCount; ++index)
            VisitByHand(YkrTopoCoEdgeGet, loop.CoEdges[index], visitCoEdge);
    };
    const auto visitFace = [&](const YkrTopoFaceData& face) { VisitByHand(YkrTopoLoopGet, face.Loops[0], visitLoop); };
    // The baseline: what the entry points allocate themselves is in both counts, and the
    // difference is what the wrappers add.
    const std::size_t byHand = CountAllocations([&] {
        VisitByHand(YkrTopoShellGet, largeShell, [&](const YkrTopoShellData& shell) {
            for (std::uint32_t index = 0; index < shell.FaceCount; ++index)
                VisitByHand(YkrTopoFaceGet, shell.Faces[index], visitFace);
        });
    });

    unsigned int edgesWrapped = 0;
    const std::size_t wrapped = CountAllocations([&] {
        // Created and destroyed inside the action, so the count covers the whole life of the
        // wrappers.
        const Topo::Shell shell(largeShell);
        for (unsigned int face = 0; face < shell.GetFaces().size(); ++face) {
            const Topo::CoEdgeArray& coEdges = shell.GetFaces()[face].GetLoops()[0].GetCoEdges();
            for (unsigned int index = 0; index < coEdges.size(); ++index)
                edgesWrapped += coEdges[index].GetEdge() ? 1u : 0u;
        }
    });

    EXPECT_EQ(edgesByHand, 4 * kFaces);
    EXPECT_EQ(edgesWrapped, 4 * kFaces);
    // There are 600 * 10 = 6000 entities, so up to 12600 further allocations pass. The 0.1 above
    // two leaves room for 600 of them, about one for each face.
    EXPECT_LE(static_cast<double>(wrapped - byHand) / (kFaces * kEntitiesOfAFace), 2.1);
}

} // namespace
} // namespace Ykr::Test
