#include "markup/ControlFrames.h"
#include "support/Contract.h"

namespace Ykr::Test {
namespace {

using testing::ElementsAre;

INSTANTIATE_TEST_SUITE_P(
    MarkupDefinitions, EntityContract,
    testing::ValuesIn(std::vector{
        HandleOnlyClass<MD::Position>(),
        WithNestedSizes(EntityClass<MD::Position2D, YkrMDPosition2DData>(Kind::ReadOnly), {{8, 24}}),
        WithNestedSizes(EntityClass<MD::Position3D, YkrMDPosition3DData>(Kind::ReadOnly), {{8, 32}}),
        WithNestedSizes(EntityClass<MD::PositionReference, YkrMDPositionReferenceData>(Kind::ReadOnly), {{24, 24}}),
        WithNestedSizes(EntityClass<MD::TextPosition, YkrMDTextPositionData>(Kind::ReadOnly),
                        {{8, 32}, {40, 32}, {72, 32}}),
        EntityClass<MD::TextProperties, YkrMDTextPropertiesData>(Kind::ReadOnly),
        EntityClass<MD::LeaderSymbol, YkrMDLeaderSymbolData>(Kind::ReadOnly),
        EntityClass<MD::MarkupLeaderStub, YkrMDMarkupLeaderStubData>(Kind::ReadOnly),
        EntityClass<MD::LeaderDefinition, YkrMDLeaderDefinitionData>(Kind::ReadOnly),
        HandleOnlyClass<MD::Dim::ToleranceFormat>(),
        EntityClass<MD::Dim::SimpleToleranceFormat, YkrMDDimensionSimpleToleranceFormatData>(Kind::ReadOnly),
        EntityClass<MD::Dim::CombinedToleranceFormat, YkrMDDimensionCombinedToleranceFormatData>(Kind::ReadOnly),
        EntityClass<MD::Dim::ValueFormat, YkrMDDimensionValueFormatData>(Kind::ReadOnly),
        EntityClass<MD::Dim::Value, YkrMDDimensionValueData>(Kind::ReadOnly),
        EntityClass<MD::Dim::LineSymbol, YkrMDDimensionLineSymbolData>(Kind::ReadOnly),
        EntityClass<MD::Dim::SecondPart, YkrMDDimensionSecondPartData>(Kind::ReadOnly),
        EntityClass<MD::Dim::Foreshortened, YkrMDDimensionForeshortenedData>(Kind::ReadOnly),
        EntityClass<MD::Dim::Line, YkrMDDimensionLineData>(Kind::ReadOnly),
        EntityClass<MD::Dim::Funnel, YkrMDDimensionFunnelData>(Kind::ReadOnly),
        EntityClass<MD::Dim::Extremity, YkrMDDimensionExtremityData>(Kind::ReadOnly),
        WithNestedSizes(EntityClass<MD::Dim::ExtentionLine, YkrMDDimensionExtentionLineData>(Kind::ReadOnly),
                        {{16, 24}, {40, 24}}),
        HandleOnlyClass<MD::Tolerance>(),
        WithNestedSizes(EntityClass<MD::ToleranceSizeValue, YkrMDToleranceSizeValueData>(Kind::ReadOnly), {{8, 152}}),
        EntityClass<MD::ToleranceSize, YkrMDToleranceSizeData>(Kind::ReadOnly),
        EntityClass<MD::FCF::Value, YkrMDFCValueData>(Kind::ReadOnly),
        WithNestedSizes(EntityClass<MD::FCF::ProjectedZone, YkrMDFCProjectedZoneData>(Kind::ReadOnly), {{8, 32}}),
        EntityClass<MD::FCF::TolerancePerUnit, YkrMDFCTolerancePerUnitData>(Kind::ReadOnly),
        WithNestedSizes(EntityClass<MD::FCF::ToleranceValue, YkrMDFCFToleranceValueData>(Kind::ReadOnly), {{8, 32}}),
        EntityClass<MD::FCF::RowDatum, YkrMDFCFRowDatumData>(Kind::ReadOnly),
        EntityClass<MD::FCF::Indicator, YkrMDFCFIndicatorData>(Kind::ReadOnly),
        EntityClass<MD::FCF::DraftingRow, YkrMDFCFDraftingRowData>(Kind::ReadOnly),
        EntityClass<MD::FCF::DrawingRow, YkrMDFCFDrawingRowData>(Kind::ReadOnly),
        HandleOnlyClass<MD::FCF::Row>(),
        WithConversions(EntityClass<MD::FeatureControlFrame, YkrMDFeatureControlFrameData>(Kind::ReadOnly),
                        {ConversionOf<MD::SemanticFeatureControlFrame, MD::FeatureControlFrame>("Semantic")}),
        WithConversions(EntityClass<MD::SemanticFeatureControlFrame, YkrMDFeatureControlFrameData>(Kind::ReadOnly),
                        {ConversionOf<MD::FeatureControlFrame, MD::SemanticFeatureControlFrame,
                                      &MD::FeatureControlFrame::ToSemanticFeatureControlFrame>("FeatureControlFrame")}),
    }),
    ClassName);

using ControlFrameTest = SdkTest;

TEST_F(ControlFrameTest, EachFormIsFetchedByItsOwnEntryPoint) {
    const MD::FeatureControlFrame frame(SeedFrame({SeedEntity()}));
    const auto failing = StubStatus<YkrMDSemanticFeatureControlFrameGet>(kSdkFailure);

    const MD::SemanticFeatureControlFrame semantic = frame.GetSemantic();
    EXPECT_EQ(semantic.GetStatus(), kSdkFailure);
    EXPECT_EQ(frame.ToSemanticFeatureControlFrame().GetStatus(), kSdkFailure);
    const MD::FeatureControlFrame plain = semantic;
    EXPECT_EQ(plain.GetRows().size(), 1u);
}

TEST_F(ControlFrameTest, OnlyTheSharedFormFollowsTheFramesHandle) {
    MD::FeatureControlFrame frame;
    const auto shared = frame.ToSemanticFeatureControlFrame();
    const auto independent = frame.GetSemantic();
    EXPECT_EQ(shared.GetStatus(), YkrStatusInvalidHandle);

    const YkrHandle handle = SeedFrame({});
    frame = MD::FeatureControlFrame(handle);
    EXPECT_EQ(shared.GetId(), handle);
    EXPECT_EQ(independent.GetId(), nullptr);
}

TEST_F(ControlFrameTest, ConversionsOutliveTheirSourceAndLeaveItItsHandle) {
    const YkrHandle row = SeedEntity();
    const YkrHandle handle = SeedFrame({row});
    const MD::FeatureControlFrame frame(handle);

    const MD::FeatureControlFrame converted = frame.GetSemantic();
    EXPECT_EQ(converted.GetId(), handle);
    EXPECT_THAT(HandlesIn(converted.GetRows()), ElementsAre(row));

    MD::SemanticFeatureControlFrame semantic;
    semantic = frame.ToSemanticFeatureControlFrame();
    EXPECT_EQ(frame.GetId(), handle);
    EXPECT_EQ(semantic.GetId(), handle);
    EXPECT_THAT(HandlesIn(semantic.GetRows()), ElementsAre(row));
}

TEST_F(ControlFrameTest, OneTargetReadsRowAfterRow) {
    const MD::FeatureControlFrame frame(
        SeedFrame({SeedRow("0.1", SeedDatum("A", SeedDatum("B"))), SeedRow("0.2", SeedDatum("C", SeedDatum("D")))}));
    MD::FCF::DrawingRow target;

    ASSERT_EQ(frame.GetRows()[0].GetSemantic(target), YkrStatusSuccess);
    const MD::FCF::RowDatum& primary = target.GetPrimary();
    EXPECT_STREQ(target.GetValue().c_str(), "0.1");
    EXPECT_EQ(LabelsFrom(primary), "AB");

    ASSERT_EQ(frame.GetRows()[1].GetSemantic(target), YkrStatusSuccess);
    EXPECT_STREQ(target.GetValue().c_str(), "0.2");
    EXPECT_EQ(LabelsFrom(primary), "CD");
    EXPECT_EQ(target.GetId(), nullptr);
}

TEST_F(ControlFrameTest, AnUnreadableRowLeavesTheTargetAlone) {
    MD::FCF::DrawingRow target(SeedRow("0.1", nullptr));
    const auto failing = StubStatus<YkrMDFCFSemanticRowGet>(kSdkFailure);

    EXPECT_EQ(MD::FCF::Row().GetSemantic(target), YkrStatusInvalidHandle);
    EXPECT_EQ(failing.Calls(), 0);
    EXPECT_EQ(MD::FCF::Row(SeedEntity()).GetSemantic(target), kSdkFailure);
    EXPECT_EQ(target.GetStatus(), YkrStatusSuccess);
    EXPECT_STREQ(target.GetValue().c_str(), "0.1");
}

TEST_F(ControlFrameTest, OpaquePointersArePassedOnAndNeverFreed) {
    double onTheStack = 0;
    YkrMDFCProjectedZoneData zone;
    zone.Position = &onTheStack;
    YkrMDFCTolerancePerUnitData perUnit;
    perUnit.UnitAreaSecondLength = &onTheStack;

    EXPECT_EQ(MD::FCF::ProjectedZone(Seed(zone)).GetPosition(), &onTheStack);
    EXPECT_EQ(MD::FCF::TolerancePerUnit(Seed(perUnit)).GetUnitAreaSecondLength(), &onTheStack);
}

using DefinitionPartsTest = SdkTest;

TEST_F(DefinitionPartsTest, TheMainValueCanBeSetToItsOwnSecondValue) {
    char first[] = "first";
    char second[] = "second";
    YkrMDDimensionValueData chamfer;
    chamfer.BeforeText = second;
    YkrMDToleranceSizeValueData data;
    data.MainValue.BeforeText = first;
    data.MainValue.ChamferDimSecondValue = Seed(chamfer);
    MD::ToleranceSizeValue size(Seed(data));
    EXPECT_EQ(size.GetMainValue().GetId(), nullptr);

    size.SetMainValue(size.GetMainValue().GetChamferDimSecondValue());
    EXPECT_EQ(size.GetMainValue().GetId(), data.MainValue.ChamferDimSecondValue);
    EXPECT_STREQ(Peek<YkrMDToleranceSizeValueData>(size).MainValue.BeforeText, "second");
    EXPECT_FALSE(size.GetMainValue().GetChamferDimSecondValue());
}

TEST_F(DefinitionPartsTest, ALeaderChainIsWalkedInPlace) {
    YkrHandle head = nullptr;
    for (double gap : {3.0, 2.0, 1.0}) {
        YkrMDLeaderDefinitionData data;
        data.GapCount = 1;
        data.Gaps = &gap;
        data.NextLeader = head;
        head = Seed(data);
    }

    std::vector<double> gaps;
    for (MD::LeaderDefinition leader(head); leader; leader = leader.GetNextLeader())
        gaps.push_back(leader.GetGaps()[0]);
    EXPECT_THAT(gaps, ElementsAre(1.0, 2.0, 3.0));
}

TEST_F(DefinitionPartsTest, AStubsArraysKeepOneSize) {
    MD::MarkupLeaderStub stub;
    stub.GetAnchors().resize(1);
    stub.GetAnchors()[0] = 7;
    stub.GetValues().resize(3);
    EXPECT_THAT(ValuesIn(stub.GetAnchors()), ElementsAre(7u, 0u, 0u));
}

} // namespace
} // namespace Ykr::Test
