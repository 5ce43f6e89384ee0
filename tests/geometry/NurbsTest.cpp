/*
 * Converts curves and surfaces to NURBS through stubbed SDK conversions and checks what ends up in
 * the wrapper, in its status and in the stored entity. GetAsNurbs on a curve also commits the
 * result, while on a surface it fills only the data and leaves the handle alone. The arrays of a
 * curve have separate counts, whereas a surface keeps its points and weights as one grid, with
 * cell (u, v) at index u times the v size plus v. The later tests resize that grid under copies,
 * live point views and failing allocations.
 */
#include "support/Allocations.h"
#include "support/Contract.h"

#include <optional>

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(Nurbs, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Crv::Nurbs, YkrCrvNurbsData>(Kind::Creatable),
                             EntityClass<Surf::Nurbs, YkrSurfNurbsData>(Kind::Creatable),
                         }),
                         ClassName);

namespace {

using testing::ElementsAre;

/// Both conversions succeed. The curve has two knots; the surface is a rational 2 by 3 grid whose cell (u, v) has the
/// point (u, v, 7) and the weight 2 + its index.
class NurbsTest : public SdkTest {
protected:
    // Both members are plain handles of seeded entities; their NURBS data comes from the
    // conversion stubs below.
    void SetUp() override {
        SdkTest::SetUp();
        curve = Crv::Base(SeedEntity());
        surface = Surf::Base(SeedEntity());
    }

    // Fills in the knots and leaves the other counts as the wrapper passed them. The caller holds
    // the returned stub in a local for as long as it needs the conversion.
    auto StubCurveConversion() {
        return Stub<YkrCrvBaseGetAsNurbs>([this](YkrHandle from, double tolerance, int flag, YkrCrvNurbsData* data) {
            // The signed char flag is compared after widening to int: -3 must arrive as -3, where
            // a detour through an unsigned char would give 253.
            EXPECT_EQ(std::tuple(from, tolerance, flag), std::tuple(curve.GetId(), kTolerance, int{kFlag}));
            data->KnotsSize = 2;
            data->Knots = SdkArray({0.0, 4.0});
            return YkrStatusSuccess;
        });
    }

    auto StubSurfaceConversion() {
        return Stub<YkrSurfBaseGetAsNurbs>([this](YkrHandle from, double tolerance, int flag, YkrSurfNurbsData* data) {
            EXPECT_EQ(std::tuple(from, tolerance, flag), std::tuple(surface.GetId(), kTolerance, int{kFlag}));
            const auto at = [](double u, double v) { return YkrVector3dData{sizeof(YkrVector3dData), u, v, 7}; };
            data->ControlPointsUSize = 2;
            data->ControlPointsVSize = 3;
            // Cells are stored with v running fastest, so (1, 2) is at index 1 * 3 + 2 = 5 and has
            // the weight 7.
            data->ControlPoints = SdkArray({at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2)});
            data->Weights = SdkArray({2.0, 3.0, 4.0, 5.0, 6.0, 7.0});
            data->UKnotsSize = 1;
            data->UKnots = SdkArray({0.5});
            data->VKnotsSize = 2;
            data->VKnots = SdkArray({1.5, 2.5});
            return YkrStatusSuccess;
        });
    }

    Surf::Nurbs RationalGrid() {
        // This stub lasts only for the one conversion. A test that holds a surface stub of its own
        // relies on that one answering again after this returns.
        const auto conversion = StubSurfaceConversion();
        return Surf::Nurbs::FromBase(surface, kTolerance, kFlag);
    }

    static std::vector<double> WeightsOf(const Surf::Nurbs& grid) {
        std::vector<double> weights;
        // Walks the cells in storage order, so the stubbed 2 by 3 grid gives 2 to 7.
        for (unsigned int u = 0; u < grid.GetControlPointsUSize(); ++u) {
            for (unsigned int v = 0; v < grid.GetControlPointsVSize(); ++v)
                weights.push_back(grid.GetWeight(u, v));
        }
        return weights;
    }

    static constexpr double kTolerance = 0.25;
    static constexpr signed char kFlag = -3; // Reaches the SDK with its sign.
    Crv::Base curve;
    Surf::Base surface;
};

TEST_F(NurbsTest, CurveArraysHaveCountsOfTheirOwn) {
    Crv::Nurbs built;
    // Flags take any non-zero number, even a negative one, and are read back as 1.
    built.SetRational(7);
    built.SetIs2D(-1);
    built.SetCtrlPts(ArrayOf<Vector3dArray>(Vector3d(1, 2, 3)));
    // The sizes 1, 2 and 3 all differ, so a count shared between points, weights and knots would
    // show up below.
    built.GetWeights().resize(2);
    built.GetKnots() = ArrayOf<DoubleArray>(1.0, 2.0, 3.0);

    const Crv::Nurbs read(Committed(built).GetId());
    EXPECT_EQ(std::pair(+read.GetRational(), +read.GetIs2D()), std::pair(1, 1));
    ASSERT_EQ(read.GetCtrlPts().size(), 1u);
    EXPECT_THAT(CoordinatesOf(read.GetCtrlPts()[0]), ElementsAre(1, 2, 3));
    EXPECT_THAT(ValuesIn(read.GetWeights()), ElementsAre(0, 0));
    EXPECT_THAT(ValuesIn(read.GetKnots()), ElementsAre(1, 2, 3));
}

TEST_F(NurbsTest, ResizingOneArrayOfAFetchedCurveLeavesReferencesIntoTheOthers) {
    double knots[] = {0, 1, 2};
    double weights[] = {1, 1};
    YkrCrvNurbsData data;
    data.WeightsSize = 2;
    data.Weights = weights;
    data.KnotsSize = 3;
    data.Knots = knots;
    Crv::Nurbs curve(Seed(data));
    // This reference has to survive the resize of the weights. If all arrays of the curve were
    // reallocated together, the write of 42 would miss the knots.
    double& knot = curve.GetKnots()[0];

    curve.GetWeights().resize(3);
    knot = 42;
    EXPECT_THAT(ValuesIn(curve.GetKnots()), ElementsAre(42, 1, 2));
    EXPECT_THAT(ValuesIn(curve.GetWeights()), ElementsAre(1, 1, 0));
}

TEST_F(NurbsTest, CurveConversionReplacesTheDataAndCreatesAnEntity) {
    const auto conversion = StubCurveConversion();
    Crv::Nurbs nurbs;
    // Leftovers that the conversion does not overwrite: the stub sets no weights, so these five
    // must be dropped before it runs.
    nurbs.GetWeights().resize(5);

    EXPECT_EQ(curve.GetAsNurbs(kTolerance, kFlag, nurbs), YkrStatusSuccess);
    EXPECT_TRUE(nurbs);
    EXPECT_EQ(nurbs.GetWeights().size(), 0u);
    EXPECT_THAT(ValuesIn(nurbs.GetKnots()), ElementsAre(0, 4));
    // A second wrapper on the new handle fetches the knots from the stored entity, which shows
    // that they were committed and not just kept locally.
    EXPECT_THAT(ValuesIn(Crv::Nurbs(nurbs.GetId()).GetKnots()), ElementsAre(0, 4));
}

TEST_F(NurbsTest, CurveConversionReportsTheConversionWhateverTheCommit) {
    const auto conversion = StubCurveConversion();
    // A wrapper that already has a handle. The commit after the conversion fails and leaves no
    // knots behind, yet GetAsNurbs still returns the success of the conversion; the failure shows
    // only in GetStatus().
    Crv::Nurbs existing(Seed(YkrCrvNurbsData{}));
    EXPECT_EQ(curve.GetAsNurbs(kTolerance, kFlag, existing), YkrStatusSuccess);
    EXPECT_EQ(existing.GetStatus(), YkrStatusInvalidHandle);
    EXPECT_EQ(existing.GetKnots().size(), 0u);

    // A wrapper without a handle takes the route through creation instead, and a failure there is
    // again found only in its status.
    const auto create = StubStatus<YkrCrvNurbsCreate>(kSdkFailure);
    Crv::Nurbs fresh;
    EXPECT_EQ(curve.GetAsNurbs(kTolerance, kFlag, fresh), YkrStatusSuccess);
    EXPECT_EQ(fresh.GetStatus(), kSdkFailure);
}

TEST_F(NurbsTest, CreateKeepsTheHandleOfTheSource) {
    const auto conversion = StubCurveConversion();
    // Counts fetches: the data has to come from the conversion alone, so the count is still 0
    // after the wrappers are gone.
    const auto get = Spy<YkrCrvNurbsGet>();
    {
        Crv::Nurbs nurbs = Crv::Nurbs::Create(curve, kTolerance, kFlag);
        EXPECT_TRUE(nurbs);
        // Unlike GetAsNurbs, Create makes no new entity: the wrapper combines converted data with
        // the handle of the source curve, and committing it gives an invalid handle status.
        EXPECT_EQ(nurbs.GetId(), curve.GetId());
        EXPECT_TRUE(nurbs.HasOwnership());
        EXPECT_THAT(ValuesIn(nurbs.GetKnots()), ElementsAre(0, 4));
        EXPECT_EQ(nurbs.Commit(), YkrStatusInvalidHandle);

        nurbs.ReleaseOwnership();
        // Ownership belongs to the handle and not to one wrapper: once released, a further wrapper
        // on the same handle has none either.
        EXPECT_FALSE(Crv::Nurbs::Create(curve, kTolerance, kFlag).HasOwnership());
    }
    EXPECT_EQ(get.Calls(), 0);
}

TEST_F(NurbsTest, SurfaceConversionChangesOnlyTheData) {
    const auto conversion = StubSurfaceConversion();
    const YkrHandle handle = Committed(RationalGrid()).GetId();
    Surf::Nurbs nurbs(handle);
    // Taken once, before the conversions, so the conversion must refill this same array and not
    // put another in its place.
    DoubleArray& knots = nurbs.GetVKnots();
    for (int round = 0; round < 2; ++round) {
        // Nine knots are set up in each round so that the conversion has something to shrink back
        // to two.
        knots.resize(9);
        EXPECT_EQ(surface.GetAsNurbs(kTolerance, kFlag, nurbs), YkrStatusSuccess);
        EXPECT_THAT(ValuesIn(knots), ElementsAre(1.5, 2.5));
    }
    EXPECT_THAT(ValuesIn(nurbs.GetUKnots()), ElementsAre(0.5));
    EXPECT_EQ(nurbs.GetId(), handle);
}

TEST_F(NurbsTest, FailedConversionsAreReported) {
    const auto curves = StubStatus<YkrCrvBaseGetAsNurbs>(kSdkFailure);
    const auto surfaces = StubStatus<YkrSurfBaseGetAsNurbs>(kSdkFailure);
    Crv::Nurbs nurbs;
    EXPECT_EQ(curve.GetAsNurbs(kTolerance, kFlag, nurbs), kSdkFailure);
    // A failed conversion creates no entity, so the wrapper still has no handle.
    EXPECT_EQ(nurbs.GetId(), nullptr);
    EXPECT_EQ(Crv::Nurbs::Create(curve, kTolerance, kFlag).GetStatus(), kSdkFailure);
    EXPECT_EQ(Surf::Nurbs::FromBase(surface, kTolerance, kFlag).GetStatus(), kSdkFailure);
}

TEST_F(NurbsTest, ResizedCopyOfAConvertedSurfaceKeepsItsCells) {
    const Surf::Nurbs original = RationalGrid();
    EXPECT_EQ(original.GetStatus(), YkrStatusSuccess);
    // A converted surface is data without an entity until it is committed.
    EXPECT_EQ(original.GetId(), nullptr);

    Surf::Nurbs copy = original;
    // Cells keep their (u, v) while their index changes: (1, 0) moves from index 3 to index 2.
    // Going from 2 by 3 to 3 by 2 drops the weights 4 and 7, keeps 2, 3, 5 and 6, and adds a row
    // of weight 1; the next line then turns the 5 into 9.
    copy.SetControlPointsSize(3, 2);
    copy.SetWeight(1, 0, 9);
    ASSERT_EQ(copy.Commit(), YkrStatusSuccess);

    const Surf::Nurbs stored(copy.GetId());
    EXPECT_THAT(WeightsOf(stored), ElementsAre(2, 3, 9, 6, 1, 1));
    EXPECT_THAT(CoordinatesOf(stored.GetControlPoint(0, 1)), ElementsAre(0, 1, 7));
    EXPECT_THAT(CoordinatesOf(stored.GetControlPoint(1, 0)), ElementsAre(1, 0, 7));
    EXPECT_THAT(CoordinatesOf(stored.GetControlPoint(2, 1)), ElementsAre(0, 0, 0));
    // New points need their structure size too, which is 8 bytes for the size field and its
    // padding plus three doubles. Index 5 is the added cell (2, 1).
    EXPECT_EQ(Peek<YkrSurfNurbsData>(stored).ControlPoints[5].StructSize, 32);

    // The copy owns its grid, so neither the resize nor the new weight reaches the original.
    EXPECT_THAT(WeightsOf(original), ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_THAT(CoordinatesOf(original.GetControlPoint(1, 2)), ElementsAre(1, 2, 7));
}

TEST_F(NurbsTest, ResizingAndCopyingNeverChangeWhetherASurfaceIsRational) {
    Surf::Nurbs plain;
    plain.SetControlPointsSize(1, 2);
    EXPECT_FALSE(Surf::Nurbs(plain).IsRational());
    // Without weights every cell reads as 1, but setting one throws, since it would have to make
    // the surface rational.
    EXPECT_THAT(WeightsOf(plain), ElementsAre(1, 1));
    EXPECT_EQ(ThrownStatus([&] { plain.SetWeight(0, 0, 2); }), YkrStatusAbsent);

    Surf::Nurbs rational = RationalGrid();
    // A grid of no cells has no weights to tell by, yet the surface must stay rational through the
    // copy and the next resize. The cells that return start at weight 1, not at their old values.
    rational.SetControlPointsSize(0, 3);
    EXPECT_TRUE(Surf::Nurbs(rational).IsRational());
    rational.SetControlPointsSize(1, 2);
    EXPECT_TRUE(rational.IsRational());
    EXPECT_THAT(WeightsOf(rational), ElementsAre(1, 1));
}

TEST_F(NurbsTest, ControlPointsWriteThroughAndAreChecked) {
    Surf::Nurbs grid = RationalGrid();
    Vector3d view = grid.GetControlPoint(1, 2);
    grid.SetControlPointsSize(2, 3); // The same size: the view stays valid.
    view.SetX(8);
    // The view is itself a point of this grid, so the value is copied from one cell to another.
    grid.SetControlPoint(0, 1, view);
    // Assigning to the returned view writes into the grid at index 3.
    grid.GetControlPoint(1, 0) = Vector3d(4, 5, 6);

    const YkrVector3dData* const points = Peek<YkrSurfNurbsData>(grid).ControlPoints;
    EXPECT_THAT((std::vector{points[5].X, points[1].X, points[3].X}), ElementsAre(8, 8, 4));

    // Each coordinate is checked by itself: (0, 3) would give index 3, which is the valid cell (1,
    // 0).
    EXPECT_EQ(OutOfRangeMessage([&] { grid.GetControlPoint(0, 3); }), "Out of range");
    EXPECT_THROW(grid.SetControlPoint(2, 0, view), std::out_of_range);
    EXPECT_THROW(grid.GetWeight(2, 0), std::out_of_range);
    EXPECT_THROW(grid.SetWeight(0, 3, 1), std::out_of_range);
}

/// A view of a point never reads freed memory: once its point is gone, it goes on with a copy of it as it stood.
TEST_F(NurbsTest, AControlPointViewGoesOnWithACopyOnceItsPointIsGone) {
    // Optional, so that one of the cases can destroy the surface while the view lives on.
    std::optional<Surf::Nurbs> grid;
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"a resize of the grid", [&] { grid->SetControlPointsSize(1, 1); }},
        {"an assignment to the surface", [&] { *grid = Surf::Nurbs(); }},
        {"a refetch",
         [&] {
             // The commit comes first so that the 8 written through the view is stored; the fetch
             // then replaces the points that the view refers to.
             EXPECT_EQ(grid->Commit(), YkrStatusSuccess);
             EXPECT_EQ(grid->Fetch(), YkrStatusSuccess);
         }},
        {"the surface destroyed", [&] { grid.reset(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        grid = RationalGrid();
        Vector3d view = grid->GetControlPoint(1, 2);
        view.SetX(8);
        EXPECT_EQ(Peek<YkrSurfNurbsData>(*grid).ControlPoints[5].X, 8);
        test.apply();
        EXPECT_THAT(CoordinatesOf(view), ElementsAre(8, 2, 7));
        view.SetY(9); // Into the copy, which nothing else shows.
        EXPECT_THAT(CoordinatesOf(view), ElementsAre(8, 9, 7));
        // Holds for the refetch, which brings six points back. The cell there still has the Y of
        // 2, as the 9 went into the view's own copy.
        if (grid && grid->GetControlPointsSize() == 6) {
            EXPECT_THAT(CoordinatesOf(grid->GetControlPoint(1, 2)), ElementsAre(8, 2, 7));
        }
    }
}

/// A view that goes leaves its surface's list of views as it found it, so that reading points one by one holds no
/// more the more points it reads.
TEST_F(NurbsTest, ControlPointViewsThatGoHoldNothing) {
    const Surf::Nurbs grid = RationalGrid();
    const auto readPoints = [&](int count) {
        double sum = 0;
        for (int read = 0; read < count; ++read)
            sum += grid.GetControlPoint(read % 2, read % 3).GetX();
        return sum;
    };
    // A first pass over all six cells, so that memory kept for reuse is already counted in the
    // figure taken next.
    readPoints(6);
    const std::size_t held = HeapBytesInUse();
    // X equals u, which alternates between 0 and 1, so half of the 100,000 reads add 1.
    EXPECT_EQ(readPoints(100'000), 50'000);
    EXPECT_EQ(HeapBytesInUse(), held);
    std::optional<Vector3d> kept[3];
    for (unsigned int v = 0; v < 3; ++v)
        kept[v].emplace(grid.GetControlPoint(1, v));
    kept[0].reset(); // The oldest goes first, then a new one takes its place.
    kept[0].emplace(grid.GetControlPoint(0, 1));
    // Views leave in an order other than that of their creation; the two that remain must still
    // read their own cells.
    kept[1].reset();
    EXPECT_THAT(CoordinatesOf(*kept[0]), ElementsAre(0, 1, 7));
    EXPECT_THAT(CoordinatesOf(*kept[2]), ElementsAre(1, 2, 7));
}

TEST_F(NurbsTest, ResizeWithoutMemoryLeavesTheGrid) {
    const Surf::Nurbs grid = RationalGrid();
    // The 2^62 cells cannot be allocated. Multiplied in 32 bits the count would wrap to 0 and pass
    // for an empty grid.
    EXPECT_THROW(grid.SetControlPointsSize(1u << 31, 1u << 31), std::bad_alloc);
    // After a failed allocation the old 2 by 3 grid must be whole. Once the resize succeeds, row 0
    // keeps 2, 3 and 4 and gains a weight of 1.
    FailEachAllocation([&] { grid.SetControlPointsSize(1, 4); },
                       [&] { EXPECT_THAT(WeightsOf(grid), ElementsAre(2, 3, 4, 5, 6, 7)); });
    EXPECT_THAT(WeightsOf(grid), ElementsAre(2, 3, 4, 1));
}

} // namespace
} // namespace Ykr::Test
