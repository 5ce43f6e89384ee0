/*
 * Runs the contract over the handle-only geometry classes, then checks the queries of general
 * curves and surfaces against stubs of the SDK functions. Each stub checks or echoes its inputs
 * and writes telling numbers to its outputs, and the test looks at where those numbers land. Many
 * stubs write an answer and still return a failure, which fixes that outputs are handed on and the
 * status is passed through unchanged. The cases differ in whether an output is replaced, written
 * in place or kept apart from an input.
 */
#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(GenericGeometry, EntityContract,
                         testing::ValuesIn(std::vector{
                             HandleOnlyClass<Crv::Base>(),
                             HandleOnlyClass<Surf::Base>(),
                             HandleOnlyClass<Math::Fct1D>(),
                             HandleOnlyClass<Math::Fct3D>(),
                         }),
                         ClassName);

namespace {

using testing::ElementsAre;

// The handles are made up and the answers come from the stubs, so a stub has to be held during the
// query it serves. The coordinates all differ, so that a mix-up shows.
class GeometryQueriesTest : public SdkTest {
protected:
    const Crv::Base curve{FakeHandle(1)};
    const Surf::Base surface{FakeHandle(2)};
    const Vector3d point{1, 2, 3};
    const Vector2d uv{4, 5};
};

TEST_F(GeometryQueriesTest, CurveEvaluationGivesTheSdkFreshElementsWhateverTheStatus) {
    const auto evaluate = Stub<YkrCrvEvaluate>([&](YkrHandle of, double t, unsigned int count, YkrVector3dData* out) {
        EXPECT_EQ(of, curve.GetId());
        // For a count of 0 the SDK must get a null pointer, not the address of an empty array.
        EXPECT_EQ(out == nullptr, count == 0);
        if (out)
            out[count - 1].X = t;
        return kSdkFailure;
    });
    // Starts with three filled elements. After asking for two, the last reads (0.5, 0, 0) and not
    // (0.5, 2, 3), so the old coordinates were cleared before the call.
    auto vectors = ArrayOf<Vector3dArray>(point, point, point);
    EXPECT_EQ(curve.Evaluate(0.5, 2, vectors), kSdkFailure);
    ASSERT_EQ(vectors.size(), 2u);
    EXPECT_THAT(CoordinatesOf(vectors[1]), ElementsAre(0.5, 0, 0));

    curve.Evaluate(0.5, 0, vectors);
    EXPECT_EQ(vectors.size(), 0u);
}

TEST_F(GeometryQueriesTest, PointsAndNormalsGoToTheirOwnArrays) {
    // Writes only the last element of each array, which needs both to have been sized to the count
    // first. The opposite signs tell points from normals.
    const auto evaluate = Stub<YkrCrvEvaluatePointAndNormal>([&](YkrHandle, double t, unsigned int surfaceCount,
                                                                 const YkrHandle* surfaces, unsigned int count,
                                                                 YkrVector3dData* points, YkrVector3dData* normals) {
        EXPECT_THAT(std::vector(surfaces, surfaces + surfaceCount), ElementsAre(surface.GetId()));
        points[count - 1].X = t;
        normals[count - 1].X = -t;
        return YkrStatusSuccess;
    });
    Vector3dArray points;
    Vector3dArray normals;
    EXPECT_EQ(curve.EvaluatePointAndNormal(6, ArrayOf<Surf::BaseArray>(surface), 2, points, normals), YkrStatusSuccess);
    EXPECT_EQ(points.at(1).GetX(), 6);
    EXPECT_EQ(normals.at(1).GetX(), -6);
}

TEST_F(GeometryQueriesTest, SurfaceEvaluationGivesTheSdkOneElement) {
    const auto evaluate =
        Stub<YkrSurfEvaluate>([](YkrHandle, const YkrVector2dData* at, unsigned int order, YkrVector3dData* points) {
            // Order 0 asks for the point alone, so one element is passed, with its structure size
            // already set.
            EXPECT_EQ(order, 0u);
            EXPECT_EQ(points->StructSize, 32);
            points->X = at->Y;
            return YkrStatusSuccess;
        });
    // The two surplus elements must go, and the one left holds just what the stub wrote: X is 5,
    // from the Y of uv, with zeros after it.
    auto points = ArrayOf<Vector3dArray>(point, point, point);
    EXPECT_EQ(surface.Evaluate(uv, points), YkrStatusSuccess);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_THAT(CoordinatesOf(points[0]), ElementsAre(5, 0, 0));
}

TEST_F(GeometryQueriesTest, CurveProjectionReplacesBothArraysEvenIfTheyAreViews) {
    const auto project = Stub<YkrCrvProjectPoint>(
        [](YkrHandle, const YkrVector3dData* from, unsigned int* count, double** parameters, double** distances) {
            *count = 2;
            *parameters = SdkArray({from->X, from->Y});
            *distances = from->Z != 0 ? SdkArray({8.0, 9.0}) : nullptr;
            return YkrStatusSuccess;
        });
    // GetKnots() refers to an array inside this curve, so the projection has to replace the
    // contents of the owner's array and not a temporary.
    Crv::Nurbs owner;
    DoubleArray distances;
    EXPECT_EQ(curve.ProjectPoint(point, owner.GetKnots(), distances), YkrStatusSuccess);
    EXPECT_THAT(ValuesIn(owner.GetKnots()), ElementsAre(1, 2));
    EXPECT_THAT(ValuesIn(distances), ElementsAre(8, 9));

    // With a Z of 0 the stub reports two solutions but gives no distances. The null pointer must
    // lead to an empty array, whatever the count says, and the old 8 and 9 must be gone.
    curve.ProjectPoint(Vector3d(6, 7, 0), owner.GetKnots(), distances);
    EXPECT_THAT(ValuesIn(owner.GetKnots()), ElementsAre(6, 7));
    EXPECT_EQ(distances.size(), 0u);
}

TEST_F(GeometryQueriesTest, SurfaceProjectionReplacesBothArraysWhateverTheStatus) {
    const auto project = Stub<YkrSurfProjectPoint>(
        [](YkrHandle of, const YkrVector3dData*, unsigned int* count, YkrVector2dData** solutions, double** distances) {
            // Fails without touching the outputs, as a surface without a handle is used below to
            // trigger this.
            if (!of)
                return kSdkFailure;
            *count = 2;
            *solutions = SdkArray<YkrVector2dData>({{24, 1, 2}, {24, 3, 4}});
            *distances = SdkArray({8.0, 9.0});
            return YkrStatusSuccess;
        });
    auto solutions = ArrayOf<Vector2dArray>(uv);
    DoubleArray distances;
    EXPECT_EQ(surface.ProjectPoint(point, solutions, distances), YkrStatusSuccess);
    EXPECT_EQ(solutions.at(1).GetY(), 4);
    EXPECT_THAT(ValuesIn(distances), ElementsAre(8, 9));

    // Both arrays still hold two results from the call before. A failure empties them, so stale
    // solutions cannot be taken for new ones.
    EXPECT_EQ(Surf::Base().ProjectPoint(point, solutions, distances), kSdkFailure);
    EXPECT_EQ(solutions.size() + distances.size(), 0u);
}

TEST_F(GeometryQueriesTest, OutputsOfOneTypeKeepTheirOrder) {
    // Makes a stub that writes base and base + 1 to its two flags. With the bases 1, 3 and 5, the
    // three queries fill the six flags with 1 to 6, and a swapped pair would break the sequence.
    const auto answer = [](signed char base) {
        return [base](YkrHandle, const YkrVector2dData*, double, YkrBool* first, YkrBool* second) {
            *first = base;
            *second = static_cast<YkrBool>(base + 1);
            return kSdkFailure;
        };
    };
    const auto degenerated = Stub<YkrSurfIsDegenerated>(answer(1));
    const auto continuous = Stub<YkrSurfIsG1Continuous>(answer(3));
    // This function has no position and no tolerance, so the shared answer is called with
    // placeholders that it does not read.
    const auto periodic = Stub<YkrSurfIsPeriodic>(
        [&](YkrHandle of, YkrBool* first, YkrBool* second) { return answer(5)(of, nullptr, 0, first, second); });
    signed char flags[6]{};
    EXPECT_EQ(surface.GetDegeneration(uv, 0.1, flags[0], flags[1]), kSdkFailure);
    EXPECT_EQ(surface.GetG1Continuity(uv, 0.1, flags[2], flags[3]), kSdkFailure);
    EXPECT_EQ(surface.IsPeriodic(flags[4], flags[5]), kSdkFailure);
    EXPECT_THAT(flags, ElementsAre(1, 2, 3, 4, 5, 6));

    // The two double outputs get different inputs, 7 from the number passed in and 3 from the Z of
    // the point, so their order can be told.
    const auto project = Stub<YkrCrvLocalProjectPoint>(
        [](YkrHandle, const YkrVector3dData* from, double input, YkrBool*, double* first, double* second) {
            *first = input;
            *second = from->Z;
            return YkrStatusSuccess;
        });
    double outputs[2]{};
    curve.LocalProjectPoint(point, 7, flags[0], outputs[0], outputs[1]);
    EXPECT_THAT(outputs, ElementsAre(7, 3));
}

TEST_F(GeometryQueriesTest, SingleAnswersLandInViewsOfTheirOwners) {
    // The stubs here write a single member and leave the rest, which shows whether an answer goes
    // straight into the owner's structure.
    const auto domain = Stub<YkrSrfGetDomain>([&](YkrHandle of, YkrDomainData* written) {
        EXPECT_EQ(of, surface.GetId());
        written->Max.X = 7;
        return kSdkFailure;
    });
    const auto normal =
        Stub<YkrSurfEvaluateNormal>([&](YkrHandle of, const YkrVector2dData* at, YkrVector3dData* written) {
            EXPECT_EQ(of, surface.GetId());
            written->Z = at->Y;
            return kSdkFailure;
        });
    const auto interval = Stub<YkrCrvGetInterval>([&](YkrHandle of, YkrIntervalData* written) {
        EXPECT_EQ(of, curve.GetId());
        written->Max = 8;
        return kSdkFailure;
    });
    const auto periodic = Stub<YkrCrvIsPeriodic>([&](YkrHandle of, YkrBool* written) {
        EXPECT_EQ(of, curve.GetId());
        *written = 1;
        return kSdkFailure;
    });
    Surf::Plane plane;
    Crv::Line line;
    auto normals = ArrayOf<Vector3dArray>(point);
    signed char isPeriodic = 0;

    // The output is a view two levels inside the plane; the peek below finds the 7 in the plane's
    // own structure.
    EXPECT_EQ(surface.GetDomain(plane.GetParam().GetUVDomain()), kSdkFailure);
    EXPECT_EQ(surface.EvaluateNormal(uv, normals[0]), kSdkFailure);
    EXPECT_EQ(curve.GetInterval(line.GetParam().GetInterval()), kSdkFailure);
    EXPECT_EQ(curve.IsPeriodic(isPeriodic), kSdkFailure);
    EXPECT_EQ(Peek<YkrSurfPlaneData>(plane).UVParameterization.UVDomain.Max.X, 7);
    // Only Z was written. X and Y keep their old 1 and 2, so unlike Evaluate this query does not
    // clear its output first.
    EXPECT_THAT(CoordinatesOf(normals.at(0)), ElementsAre(1, 2, 5));
    EXPECT_EQ(Peek<YkrCrvLineData>(line).Param.Interval.Max, 8);
    EXPECT_EQ(isPeriodic, 1);
}

TEST_F(GeometryQueriesTest, LocalProjectionMayStartFromItsOwnOutput) {
    const auto project =
        Stub<YkrSurfLocalProjectPoint>([](YkrHandle, const YkrVector3dData*, const YkrVector2dData* start, YkrBool*,
                                          YkrVector2dData* solution, double*) {
            // Writes X before it reads the start's X. If both pointers led to the same vector, (4,
            // 5) would become (5, 5); the expected (5, 4) needs input and output kept apart.
            solution->X = start->Y;
            solution->Y = start->X;
            return YkrStatusSuccess;
        });
    Vector2d walker = uv;
    signed char flag = 0;
    double distance = 0;
    // One vector is both start and solution, as when a projection is repeated from its last
    // result.
    surface.LocalProjectPoint(point, walker, flag, walker, distance);
    EXPECT_EQ(std::pair(walker.GetX(), walker.GetY()), std::pair(5.0, 4.0));
}

TEST_F(GeometryQueriesTest, CurveLengthDropsTheStatus) {
    const auto measure = Stub<YkrCurveLength>([](YkrHandle of, YkrIntervalData* interval, double* length) {
        // Without a handle nothing is written, so the 0 expected below has to come from the
        // wrapper's own starting value.
        if (of)
            *length = interval->Max;
        return kSdkFailure;
    });
    Interval interval;
    interval.SetMax(3);
    // The length is the only result: the 3 comes back even though the stub fails, and the caller
    // is not told of the failure.
    EXPECT_EQ(curve.CurveLength(interval), 3);
    EXPECT_EQ(Crv::Base().CurveLength(interval), 0);
}

TEST_F(GeometryQueriesTest, AnalyticFormsAreWrittenIntoTheCellUnregistered) {
    const auto recognise = [](YkrHandle, double, YkrHandle* analytic, YkrEAnalyticType* type) {
        *analytic = FakeHandle(9);
        *type = YkrEAnalyticType{4};
        return YkrStatusSuccess;
    };
    // Checks the list of accepted types, then answers like the plain recognition, so one set of
    // expectations serves both queries.
    const auto simplify = [&](YkrHandle of, double tolerance, unsigned int count, const YkrEEntityType* accepted,
                              YkrHandle* analytic, YkrEAnalyticType* type) {
        EXPECT_THAT(std::vector(accepted, accepted + count), ElementsAre(YkrEEntityType{7}));
        return recognise(of, tolerance, analytic, type);
    };
    const auto curveAs = Stub<YkrGetCurveAsAnalytic>(recognise);
    const auto surfaceAs = Stub<YkrGetSurfaceAsAnalytic>(recognise);
    const auto simplifyCurve = Stub<YkrSimplifyCurveWithAnalytics>(simplify);
    const auto simplifySurface = Stub<YkrSimplifySurfaceWithAnalytics>(simplify);

    const auto accepted = ArrayOf<EntityTypeArray>(YkrEEntityType{7});
    YkrEAnalyticType type{};
    // Both cells start with the handle of the curve, so finding handle 9 afterwards proves that
    // they were overwritten.
    Crv::Base curves[] = {curve, curve};
    curve.GetAsAnalytic(0.1, curves[0], type);
    curve.SimplifyWithAnalytics(0.1, accepted, curves[1], type);
    for (const Crv::Base& analytic : curves) {
        EXPECT_EQ(analytic.GetId(), FakeHandle(9));
        // The handle is written into the wrapper as it is, without the wrapper taking ownership of
        // the entity.
        EXPECT_FALSE(analytic.HasOwnership());
    }

    auto surfaces = ArrayOf<Surf::BaseArray>(surface, surface);
    // The outputs are elements of an array here, and the new handles must be found in the array
    // itself.
    surface.GetAsAnalytics(0.1, surfaces[0], type);
    surface.SimplifyWithAnalytics(0.1, accepted, surfaces[1], type);
    EXPECT_THAT(HandlesIn(surfaces), ElementsAre(FakeHandle(9), FakeHandle(9)));
    EXPECT_EQ(type, YkrEAnalyticType{4});
}

} // namespace
} // namespace Ykr::Test
