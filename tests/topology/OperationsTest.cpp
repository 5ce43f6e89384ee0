#include "support/Contract.h"

namespace Ykr::Test {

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
    for (round = 1; round <= 2; ++round) {
        ASSERT_EQ(Ri::RepresentationItem::ComputeOrthoHLR({}, values, {}, results), YkrStatusSuccess);
        ASSERT_EQ(results.size(), 1u);
        const HLR::SectionFace face = results[0].GetSectionFaces()[0];
        EXPECT_THAT(ValuesIn(face.GetCurveIndexes(0)), testing::ElementsAre(0u, round));
        EXPECT_THROW(face.GetLoopSize(1), std::out_of_range);
    }
}

TEST_F(GeometricOperations, CollisionsBorrowThePlacementAndGoBackOnceUnlessTheTestFailed) {
    const double placement[16]{};
    CollisionGroup group;
    group.GetRepresentationItems().resize(1);
    group.GetRepresentationItems()[0].SetPlacement(placement);
    YkrStatus status = YkrStatusSuccess;
    std::uint32_t found = 1;
    YkrCollisionResultData* handedOut = nullptr;
    int releases = 0;
    const auto stub = Stub<YkrCollisionCompute>([&](auto* first, auto, auto, auto* count, auto** records) {
        if (!first) {
            ++releases;
            EXPECT_EQ(*records, handedOut);
            EXPECT_EQ(*count, found);
            Free(*records);
        } else if (status == YkrStatusSuccess) {
            EXPECT_EQ(first->RepresentationItems[0].Placement, placement);
            *count = found;
            *records = handedOut = found != 0 ? SdkArray({YkrCollisionResultData{}}) : nullptr;
        }
        return status;
    });
    EXPECT_EQ(CollisionParameter().Compute(CollisionGroup(group), {}).size(), 1u);
    EXPECT_EQ(releases, 1);
    CollisionParameter().Compute(group, {}).clear();
    EXPECT_EQ(releases, 2);
    {
        CollisionResultArray results = CollisionParameter().Compute(group, {});
        results.resize(3);
        EXPECT_EQ(releases, 3);
        EXPECT_EQ(results.size(), 3u);
    }
    EXPECT_EQ(releases, 3);
    found = 0;
    EXPECT_EQ(CollisionParameter().Compute(group, {}).size(), 0u);
    EXPECT_EQ(releases, 4);
    status = kSdkFailure;
    EXPECT_EQ(CollisionParameter().Compute(group, {}).size(), 0u);
    EXPECT_EQ(releases, 4);
}

TEST_F(GeometricOperations, AProjectionKeepsEveryResultAndSurvivesAFailure) {
    const auto points = ArrayOf<Vector3dArray>(Vector3d(), Vector3d());
    const auto stub = Stub<YkrProjectPointCloud>([](auto, auto, auto, auto, auto, auto, auto** results) {
        *results = SdkArray<YkrProjectedPointCloudData>({{}, {}});
        (*results)[0].Pt.X = 3;
        (*results)[1].Dist = 4;
        return YkrStatusSuccess;
    });
    const auto failing = StubStatus<YkrProjectPointCloud2>(kSdkFailure);
    ProjectedPointCloud cloud;
    const Vector3d& point = cloud.GetPt();
    EXPECT_EQ(cloud.ProjectPointCloud(Ri::BrepModelArray(), points, 0, 0), YkrStatusSuccess);
    EXPECT_EQ(cloud.ProjectPointCloud(ProjectPointCloudManager(), points, 0, 0, 0.5), kSdkFailure);
    EXPECT_EQ(point.GetX(), 3);
    EXPECT_EQ(cloud.GetResult(1).GetDist(), 4);
    EXPECT_THROW(cloud.GetResult(2), std::out_of_range);
}

TEST_F(GeometricOperations, ACutMayReplaceItsInputAndLeavesNoEarlierHandles) {
    auto items = ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(FakeHandle(1)));
    Ri::RepresentationItemArray second;
    const auto stub = Stub<YkrCutWithMultiPlanarSectionOnRepresentationItems>(
        [](auto, YkrHandle* input, auto, auto, auto* count, auto** firstList, auto** secondList) {
            *count = 1;
            *firstList = SdkArray({FakeHandle(2)});
            if (input[0] == FakeHandle(1))
                *secondList = new (std::malloc(sizeof(YkrHandle))) YkrHandle(FakeHandle(3));
            return YkrStatusSuccess;
        });
    const auto get = StubStatus<YkrRiRepresentationItemGet>(YkrStatusSuccess);
    for (const YkrHandle expected : {FakeHandle(3), YkrHandle{}}) {
        EXPECT_EQ(Ri::RepresentationItem::CutWithMultiPlanarSections(items, {}, {}, items, second), YkrStatusSuccess);
        EXPECT_THAT(HandlesIn(items), testing::ElementsAre(FakeHandle(2)));
        EXPECT_THAT(HandlesIn(second), testing::ElementsAre(expected));
    }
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
    EXPECT_EQ(CopyAndAdaptBrepModel().ApplyAdvanced(entity, entity, errors), kSdkFailure);
    EXPECT_FALSE(entity);
    EXPECT_THAT(ValuesIn(errors), testing::ElementsAre(-7));
}

} // namespace Ykr::Test
