/*
 * Runs the shared value and entity contracts over the operation classes, then checks the geometric
 * operations one by one against stubbed entry points. The stubs hand out lists built with SdkArray
 * or malloc, which the wrappers take over or, for collisions, give back through the entry point
 * that lent them. Several tests pass one object as both input and output, so the input must be
 * read before the output is replaced. Others return a failure together with results, to pin down
 * what is kept in that case.
 */
#include "support/Allocations.h"
#include "support/Contract.h"

#include "Lists.h"

#include <string>

namespace Ykr::Test {

// An entry pairs a wrapper with the SDK record it stands for; a class is covered by the contract
// once it is listed here.
INSTANTIATE_TEST_SUITE_P(Operations, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<TransfoRepresentationItem, YkrTransfoRepresentationItemData>(),
                             ValueClass<PhysicalProperties, YkrPhysicalPropertiesData>(),
                             ValueClass<PlanarSection, YkrPlanarSectionData>(),
                             ValueClass<MultiPlanarSection, YkrMultiPlanarSectionData>(),
                             ValueClass<HLR::Options, YkrHLROptionsData>(),
                             ValueClass<HLR::ViewPlane, YkrHLRViewPlaneData>(),
                             ValueClass<HLR::Curve, YkrHLRCurveData>(),
                             ValueClass<HLR::SectionFace, YkrHLRSectionFaceData>(),
                             ValueClass<CollisionGroup, YkrCollisionGroupData>(),
                             ValueClass<CollisionResult, YkrCollisionResultData>(),
                             ValueClass<CollisionParameter, YkrCollisionParameterData>(),
                             ValueClass<CompareOutput, YkrCompareOutputData>(),
                             ValueClass<CopyAndAdaptBrepModel, YkrCopyAndAdaptBrepModelData>(),
                             ValueClass<CopyAndAdaptBrepModelError, YkrCopyAndAdaptBrepModelErrorData>(),
                             ValueClass<SewOptions, YkrSewOptionsData>(),
                         }),
                         ClassName);

// The last class is listed without an SDK record, unlike the two before it.
INSTANTIATE_TEST_SUITE_P(Operations, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<HLR::RepresentationItem, YkrHLRRepresentationItemData>(Kind::ReadOnly),
                             EntityClass<FaceUVPointInsideManager, YkrFaceUVPointInsideManagerData>(Kind::CreateOnly),
                             HandleOnlyClass<ProjectPointCloudManager>(),
                         }),
                         ClassName);

using GeometricOperations = SdkTest;

TEST_F(GeometricOperations, HiddenLineResultsAdoptTheirRecordsAndCanBeReused) {
    const auto values = ArrayOf<DoubleArray>(1.5);
    std::uint32_t round = 0;
    const auto stub = Stub<YkrComputeOrthoHLROnRepresentationItems>(
        [&](auto, auto, double** doubles, auto, auto* count, auto** records) {
            EXPECT_EQ(**doubles, 1.5);
            YkrHLRSectionFaceData face;
            face.LoopCount = 1;
            // One loop with two curves: its indexes are {0, 1} in the first round and {0, 2} in
            // the second, so results left over from the first call would show.
            face.LoopSizes = SdkArray<std::uint32_t>({2});
            face.CurveIndexes = SdkArray({SdkArray<std::uint32_t>({0, round})});
            face.CurveOrientations = SdkArray({SdkArray<YkrBool>({1, 0})});
            *count = 1;
            *records = new (std::malloc(sizeof **records)) YkrHLRRepresentationItemData;
            (*records)->SectionFaceCount = 1;
            (*records)->SectionFaces = SdkArray({face});
            return YkrStatusSuccess;
        });
    HLR::RepresentationItemArray results;
    // The stub captures round by reference, so the loop counter also selects the answer.
    for (round = 1; round <= 2; ++round) {
        ASSERT_EQ(Ri::RepresentationItem::ComputeOrthoHLR({}, values, {}, results), YkrStatusSuccess);
        ASSERT_EQ(results.size(), 1u);
        const HLR::SectionFace face = results[0].GetSectionFaces()[0];
        EXPECT_THAT(ValuesIn(face.GetCurveIndexes(0)), testing::ElementsAre(0u, round));
        // LoopCount is 1, which makes 0 the sole valid loop index.
        EXPECT_THROW(face.GetLoopSize(1), std::out_of_range);
    }
}

// The stand-in answers with the collisions seeded on the item that leads the first group, and its ledger sees each
// list go back exactly as it was lent.
TEST_F(GeometricOperations, CollisionsBorrowThePlacementAndGoBackOnceUnlessTheTestFailed) {
    const double placement[16]{};
    const YkrHandle item = Seed(YkrRiRepresentationItemData());
    YkrCollisionResultData collisions[] = {{sizeof(YkrCollisionResultData), 0, 1, YkrCollisionType{2}}};
    Seed(StandIn::ItemCollisions{1, collisions}, item);
    CollisionGroup group;
    group.GetRepresentationItems().resize(1);
    group.GetRepresentationItems()[0].SetRepresentationItem(Ri::RepresentationItem(item));
    group.GetRepresentationItems()[0].SetPlacement(placement);
    int releases = 0;
    const auto stub = Stub<YkrCollisionCompute>(
        [&, lend = YkrCollisionCompute](auto* first, auto* second, auto* parameters, auto* count, auto** records) {
            // A null first group marks the call that returns a list, so this branch counts
            // releases and the other one sees real tests.
            if (!first) {
                ++releases;
            } else if (first->ItemCount != 0) {
                // Compares addresses, not numbers: the caller's matrix is passed on without a
                // copy, even by a copied group, and so has to outlive the computation.
                EXPECT_EQ(first->RepresentationItems[0].Placement, placement);
            }
            return lend(first, second, parameters, count, records);
        });
    // The result is a temporary that dies at the end of this statement, which is why the release
    // is already counted on the next line.
    EXPECT_EQ(CollisionParameter().Compute(CollisionGroup(group), {}).at(0).GetRepresentationItemIndex2(), 1u);
    EXPECT_EQ(releases, 1);
    // Here clear() and then the destructor both run on the same array, yet the count rises by just
    // one.
    CollisionParameter().Compute(group, {}).clear();
    EXPECT_EQ(releases, 2);
    {
        CollisionResultArray results = CollisionParameter().Compute(group, {});
        // Resizing gives the borrowed list back at once, while the array is still alive. The first
        // collision must survive that, and leaving the scope must not release a second time.
        results.resize(3);
        EXPECT_EQ(releases, 3);
        EXPECT_EQ(results.size(), 3u);
        EXPECT_EQ(results[0].GetType(), YkrCollisionType{2});
    }
    EXPECT_EQ(releases, 3);
    // With no collisions seeded the test succeeds with an empty list, which still goes back and
    // brings the count to 4.
    Seed(StandIn::ItemCollisions{}, item);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CollisionParameter().Compute(group, {}).size(), 0u);
    EXPECT_EQ(releases, 4);
    // Without a leading item the test fails: the result is empty, nothing is released, and the one
    // warning expected below comes from this call.
    group.GetRepresentationItems().clear();
    EXPECT_EQ(CollisionParameter().Compute(group, {}).size(), 0u);
    EXPECT_EQ(releases, 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Warning] [YkrCollisionCompute]: The collision test failed with status " +
                  std::to_string(StandIn::kNotSupported) + "\n");
}

TEST_F(GeometricOperations, APlanarSectionGoesIntoTheCellOfItsSetWhichIsFetchedOnlyOnSuccess) {
    const YkrHandle modelId = Seed(YkrRiBrepModelData{});
    // Two sets, so that the handle found in the cell tells which of the two calls wrote it.
    const YkrHandle sectionIds[] = {Seed(YkrRiSetData{}), Seed(YkrRiSetData{})};
    Ri::BrepModel model(modelId);
    PlanarSection plane;
    plane.GetOrigin().SetX(2);
    YkrStatus status = YkrStatusSuccess;
    const auto compute =
        Stub<YkrComputePlanarSectionOnRepresentationItem>([&](YkrHandle item, auto* section, YkrHandle* set) {
            EXPECT_EQ(item, modelId);
            EXPECT_EQ(section->Origin.X, 2);
            *set = sectionIds[status == YkrStatusSuccess ? 0 : 1];
            return status;
        });
    // Counts fetches while letting them through to the seeded sets.
    const auto get = Spy<YkrRiSetGet>();
    Ri::SetArray sets;
    sets.resize(1);
    EXPECT_EQ(model.ComputePlanarSection(plane, sets[0]), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(sets), testing::ElementsAre(sectionIds[0]));
    EXPECT_EQ(get.Calls(), 1);

    status = kSdkFailure;
    // The failed call still puts its handle, sectionIds[1], into the cell, but the count stays at
    // 1 because nothing is fetched for it.
    EXPECT_EQ(model.ComputePlanarSection(plane, sets[0]), kSdkFailure);
    EXPECT_THAT(HandlesIn(sets), testing::ElementsAre(sectionIds[1]));
    EXPECT_EQ(get.Calls(), 1);
}

TEST_F(GeometricOperations, PhysicalPropertiesAreWrittenIntoTheRecordThatIsPassed) {
    using Compute = std::function<YkrStatus(YkrHandle model, const Vector3d& vector, PhysicalProperties& properties)>;
    const YkrHandle modelId = FakeHandle(5);
    const Vector3d vector(1, 2, 3);
    PhysicalProperties properties;
    const auto answer = [&](YkrHandle model, const YkrVector3dData* passed, YkrPhysicalPropertiesData* record) {
        EXPECT_EQ(model, modelId);
        // The addresses must match, since the record is both input and output: AccuracyLevel is
        // read from it and Volume written into it. A wrapper that passed a temporary copy would
        // fail here.
        EXPECT_EQ(passed, &Peek<YkrVector3dData>(vector));
        EXPECT_EQ(record, &Peek<YkrPhysicalPropertiesData>(properties));
        EXPECT_EQ(record->AccuracyLevel, 0.25);
        record->Volume = 8;
        // Failing on purpose shows that the volume stays in the caller's object whatever the
        // status.
        return kSdkFailure;
    };
    const auto onBrep = Stub<YkrComputePhysicalProperties>(answer);
    const auto onPolyBrep = Stub<YkrComputePolyBrepPhysicalProperties>(answer);
    const Compute computations[] = {[](YkrHandle model, const Vector3d& vector, PhysicalProperties& properties) {
                                        return Ri::BrepModel(model).ComputePhysicalProperties(vector, properties);
                                    },
                                    [](YkrHandle model, const Vector3d& vector, PhysicalProperties& properties) {
                                        return Ri::PolyBrepModel(model).ComputePhysicalProperties(vector, properties);
                                    }};
    // Handle 5 has no seeded record, so the fetches of both model classes are stubbed to succeed.
    const auto brepGet = StubStatus<YkrRiBrepModelGet>(YkrStatusSuccess);
    const auto polyBrepGet = StubStatus<YkrRiPolyBrepModelGet>(YkrStatusSuccess);
    for (const Compute& compute : computations) {
        properties.SetAccuracyLevel(0.25);
        // Reset between the rounds, or the 8 from the brep model would hide a poly brep call that
        // wrote nothing.
        properties.SetVolume(0);
        EXPECT_EQ(compute(modelId, vector, properties), kSdkFailure);
        EXPECT_EQ(properties.GetVolume(), 8);
    }
    EXPECT_EQ(onBrep.Calls(), 1);
    EXPECT_EQ(onPolyBrep.Calls(), 1);
}

TEST_F(GeometricOperations, AnAdaptedCopyReplacesTheOutputWhateverTheStatus) {
    CopyAndAdaptBrepModel settings;
    settings.SetTolerance(0.5);
    Entity adapted(FakeHandle(9));
    YkrHandle written = FakeHandle(7);
    const auto copy = Stub<YkrCopyAndAdaptBrepModel>([&](YkrHandle input, auto* passed, YkrHandle* output) {
        EXPECT_EQ(input, FakeHandle(6));
        EXPECT_EQ(passed, &Peek<YkrCopyAndAdaptBrepModelData>(settings));
        // The output still holds handle 9, or 7 in the second round, when Apply is called, yet the
        // SDK must see null.
        EXPECT_EQ(*output, nullptr);
        *output = written;
        // Status and handle are set against each other: handle 7 comes with a failure and null
        // with a success. Output that depended on the status would fail in both rounds.
        return written ? kSdkFailure : YkrStatusSuccess;
    });
    for (const YkrHandle expected : {FakeHandle(7), YkrHandle{}}) {
        written = expected;
        EXPECT_EQ(settings.Apply(Entity(FakeHandle(6)), adapted), expected ? kSdkFailure : YkrStatusSuccess);
        EXPECT_EQ(adapted.GetId(), expected);
    }
}

TEST_F(GeometricOperations, AProjectionKeepsEveryResultThatTheSdkWritesEvenWithAFailure) {
    const auto points = ArrayOf<Vector3dArray>(Vector3d(), Vector3d());
    const auto models = ArrayOf<Ri::BrepModelArray>(Ri::BrepModel(FakeHandle(1)));
    const auto stub = Stub<YkrProjectPointCloud>([&](std::uint32_t modelCount, YkrHandle* modelIds,
                                                     std::uint32_t pointCount, const YkrVector3dData* coordinates,
                                                     std::int32_t flag, std::uint32_t number, auto** results) {
        EXPECT_THAT(std::vector<YkrHandle>(modelIds, modelIds + modelCount), testing::ElementsAre(FakeHandle(1)));
        EXPECT_EQ(pointCount, 2u);
        // The points go over in place, as the address of the first wrapper's record, so the array
        // elements have to lie in memory like the raw records.
        EXPECT_EQ(coordinates, &Peek<YkrVector3dData>(points[0]));
        EXPECT_EQ(flag, -1);
        EXPECT_EQ(number, 7u);
        *results = SdkArray<YkrProjectedPointCloudData>({{}, {}});
        (*results)[0].Pt.X = 3;
        (*results)[1].Dist = 4;
        return YkrStatusSuccess;
    });
    // Passing a manager instead of models selects this second entry point, which also takes the
    // extra value.
    const auto failing =
        Stub<YkrProjectPointCloud2>([](YkrHandle manager, std::uint32_t pointCount, auto*, std::int32_t flag,
                                       std::uint32_t number, auto** results, double value) {
            EXPECT_EQ(manager, FakeHandle(2));
            EXPECT_EQ(pointCount, 2u);
            EXPECT_EQ(flag, 1);
            EXPECT_EQ(number, 3u);
            EXPECT_EQ(value, 0.5);
            *results = SdkArray<YkrProjectedPointCloudData>({{}, {}});
            (*results)[1].Dist = 6;
            return kSdkFailure;
        });
    const auto get = StubStatus<YkrRiBrepModelGet>(YkrStatusSuccess);
    ProjectedPointCloud cloud;
    // Held across both projections on purpose. The cloud shows the first result as its own point,
    // so this reference reads 3 after the first call and 0 after the second, whose first result is
    // left at its defaults.
    const Vector3d& point = cloud.GetPt();
    EXPECT_EQ(cloud.ProjectPointCloud(models, points, -1, 7), YkrStatusSuccess);
    EXPECT_EQ(point.GetX(), 3);
    EXPECT_EQ(cloud.GetResult(1).GetDist(), 4);
    EXPECT_EQ(cloud.ProjectPointCloud(ProjectPointCloudManager(FakeHandle(2)), points, 1, 3, 0.5), kSdkFailure);
    EXPECT_EQ(point.GetX(), 0);
    EXPECT_EQ(cloud.GetResultCount(), 2u);
    EXPECT_EQ(cloud.GetResult(1).GetDist(), 6);
    // Two results give the valid indexes 0 and 1.
    EXPECT_THROW(cloud.GetResult(2), std::out_of_range);
}

TEST_F(GeometricOperations, ACopiedProjectionHasResultsOfItsOwn) {
    const auto stub = Stub<YkrProjectPointCloud>([](auto, auto, auto, auto, auto, auto, auto** results) {
        *results = SdkArray<YkrProjectedPointCloudData>({{}, {}});
        (*results)[1].Dist = 4;
        return YkrStatusSuccess;
    });
    // Kept on the heap so that the source can be destroyed before its copies are read.
    auto source = std::make_unique<ProjectedPointCloud>();
    source->ProjectPointCloud({}, ArrayOf<Vector3dArray>(Vector3d(), Vector3d()), 0, 0);
    FailEachAllocation([&] { ProjectedPointCloud{*source}; });
    const ProjectedPointCloud copy(*source);
    ProjectedPointCloud assigned;
    assigned = *source;
    // From here on, a copy that shared the source's list would be reading released memory.
    source.reset();
    // The references keep the loop on the two objects themselves; a plain braced list would hold
    // further copies.
    for (const ProjectedPointCloud& kept : {std::cref(copy), std::cref(assigned)}) {
        EXPECT_EQ(kept.GetResultCount(), 2u);
        EXPECT_EQ(kept.GetResult(1).GetDist(), 4);
    }
}

TEST_F(GeometricOperations, ACutMayReplaceItsInputAndKeepsTheSecondHandlesWithoutASecondList) {
    auto items = ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(FakeHandle(1)));
    Ri::RepresentationItemArray second;
    const auto stub = Stub<YkrCutWithMultiPlanarSectionOnRepresentationItems>(
        [](auto, YkrHandle* input, auto, auto, auto* count, auto** firstList, auto** secondList) {
            *count = 1;
            *firstList = SdkArray({FakeHandle(2)});
            // Traced over the two cuts: the first gets handle 1 and answers with 2 and a second
            // list of 3. Its output is the next input, so the second cut gets 2 and leaves the
            // second list unset, and the 3 must remain.
            if (input[0] == FakeHandle(1))
                *secondList = new (std::malloc(sizeof(YkrHandle))) YkrHandle(FakeHandle(3));
            return YkrStatusSuccess;
        });
    const auto get = StubStatus<YkrRiRepresentationItemGet>(YkrStatusSuccess);
    // The second cut's input is the first one's result, and it gives no second list.
    for (int cut = 0; cut < 2; ++cut) {
        EXPECT_EQ(Ri::RepresentationItem::CutWithMultiPlanarSections(items, {}, {}, items, second), YkrStatusSuccess);
        EXPECT_THAT(HandlesIn(items), testing::ElementsAre(FakeHandle(2)));
        EXPECT_THAT(HandlesIn(second), testing::ElementsAre(FakeHandle(3)));
    }
}

TEST_F(GeometricOperations, ACutOfAsManyItemsKeepsTheSecondListsWrappersOnTheNewItems) {
    // The middle member is the one read back as TessBase below.
    const auto item = [](YkrHandle tessellation) { return Seed(YkrRiRepresentationItemData{{}, tessellation, {}}); };
    const YkrHandle before = item(FakeHandle(10));
    const YkrHandle after = item(FakeHandle(20));
    const auto stub = Stub<YkrCutWithMultiPlanarSectionOnRepresentationItems>(
        [&](auto, auto, auto, auto, auto* count, auto** firstList, auto** secondList) {
            *count = 1;
            *firstList = SdkArray({FakeHandle(2)});
            *secondList = new (std::malloc(sizeof(YkrHandle))) YkrHandle(after);
            return YkrStatusSuccess;
        });
    auto second = ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(before));
    // One item before and one after, so the array can keep its element. This reference must stay
    // valid and turn to the new handle.
    Ri::RepresentationItem& kept = second[0];
    // Makes sure the old tessellation, 10, is in the wrapper before the cut, or the 20 found later
    // would not prove a new fetch.
    ASSERT_EQ(Peek<YkrRiRepresentationItemData>(kept).TessBase, FakeHandle(10));

    Ri::RepresentationItemArray first;
    EXPECT_EQ(Ri::RepresentationItem::CutWithMultiPlanarSections({}, {}, {}, first, second), YkrStatusSuccess);
    EXPECT_EQ(&second[0], &kept);
    EXPECT_EQ(kept.GetId(), after);
    EXPECT_EQ(Peek<YkrRiRepresentationItemData>(kept).TessBase,
              FakeHandle(20)); // Fetched anew, not the former item's structure.
    EXPECT_EQ(kept.GetStatus(), YkrStatusSuccess);
}

TEST_F(GeometricOperations, SewingAndAdaptingMayReplaceTheirInput) {
    const YkrHandle before = Seed(YkrRiBrepModelData{});
    const YkrHandle after = Seed(YkrRiBrepModelData{});
    const auto sew = Stub<YkrSewBrep>([&](YkrHandle** input, auto, auto, auto, auto** sewn, auto* count) {
        EXPECT_EQ(**input, before);
        *count = 1;
        *sewn = SdkArray({after});
        return YkrStatusSuccess;
    });
    auto models = ArrayOf<Ri::BrepModelArray>(Ri::BrepModel(before));
    // The same array is input and output, and the stub must still see the old handle in it.
    EXPECT_EQ(Ri::BrepModel::Sew(models, 0.5, {}, models), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(models), testing::ElementsAre(after));

    const auto adapt =
        Stub<YkrCopyAndAdaptBrepModelAdvanced>([&](YkrHandle input, auto, auto, auto* count, auto** codes) {
            EXPECT_EQ(input, before);
            *count = 1;
            *codes = SdkArray({-7});
            return kSdkFailure;
        });
    Entity entity(before);
    auto errors = ArrayOf<LongArray>(1, 2);
    // The entity is input and output too. The stub receives its old handle but never writes an
    // output, so the entity ends up empty, while the error codes {1, 2} give way to {-7} despite
    // the failure.
    EXPECT_EQ(CopyAndAdaptBrepModel().ApplyAdvanced(entity, entity, errors), kSdkFailure);
    EXPECT_FALSE(entity);
    EXPECT_THAT(ValuesIn(errors), testing::ElementsAre(-7));
}

} // namespace Ykr::Test
