#include "support/Contract.h"

namespace Ykr::Test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    CadData, EntityContract,
    testing::ValuesIn(std::vector{
        EntityClass<Asm::ProductOccurrenceCat, YkrAsmProductOccurrenceDataCat>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataCV5, YkrAsmProductOccurrenceDataCV5>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataInv, YkrAsmProductOccurrenceDataInv>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataJT, YkrAsmProductOccurrenceDataJT>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataProe, YkrAsmProductOccurrenceDataProe>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataSLW, YkrAsmProductOccurrenceDataSLW>(Kind::ReadOnly),
        EntityClass<Asm::ProductOccurrenceDataUg, YkrAsmProductOccurrenceDataUg>(Kind::ReadOnly),
    }),
    ClassName);

INSTANTIATE_TEST_SUITE_P(CadData, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<Asm::AttachmentsInfosSLW, YkrAsmAttachmentsInfosSLW>(),
                             ValueClass<ElementsByRefsetUg, YkrElementsByRefsetUg>(),
                             ValueClass<PromotedBodyUg, YkrPromotedBodyUg>(),
                         }),
                         ClassName);

class CadData : public SdkTest {};

TEST_F(CadData, IsFetchedOnTheOccurrencesHandleInARegistryOfItsOwn) {
    const Asm::ProductOccurrence occurrence(Committed(Asm::ProductOccurrence()).GetId());
    YkrAsmProductOccurrenceDataUg data;
    data.InstanceTag = 7;
    Seed(data, occurrence.GetId());

    const auto nx = Asm::ProductOccurrenceDataUg::Create(occurrence);
    EXPECT_TRUE(nx);
    EXPECT_EQ(nx.GetId(), occurrence.GetId());
    EXPECT_EQ(nx.GetInstanceTag(), 7U);
    nx.ReleaseOwnership();
    EXPECT_FALSE(nx.HasOwnership());
    EXPECT_TRUE(occurrence.HasOwnership());
}

TEST_F(CadData, AFailedCreateKeepsTheHandleAndGivesNothingBack) {
    const auto get = Spy<YkrAsmProductOccurrenceGetCat>();
    EXPECT_EQ(Asm::ProductOccurrenceCat::Create(Asm::ProductOccurrence()).GetStatus(), YkrStatusInvalidHandle);
    EXPECT_EQ(get.Calls(), 0);

    const YkrHandle handle = Committed(Asm::ProductOccurrence()).GetId();
    const auto failing = StubStatus<YkrAsmProductOccurrenceGetCat>(kSdkFailure);
    {
        const auto catia = Asm::ProductOccurrenceCat::Create(Asm::ProductOccurrence(handle));
        EXPECT_FALSE(catia);
        EXPECT_EQ(catia.GetId(), handle);
        EXPECT_EQ(catia.GetStatus(), kSdkFailure);
    }
    EXPECT_EQ(failing.Calls(), 1);
}

TEST_F(CadData, TheExplodedPositionIsOptional) {
    YkrAsmProductOccurrenceDataProe data;
    const YkrHandle handle = Seed(data);
    const Asm::ProductOccurrenceDataProe without(handle);
    EXPECT_FALSE(without.HasDefaultExplodePosition());
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(ThrownStatus([&] { without.GetDefaultExplodePosition(); }), YkrStatusAbsent);

    YkrMiscCartesianTransformationData position;
    position.Scale.X = 2;
    data.DefaultExplodePosition = &position;
    Seed(data, handle);
    const Asm::ProductOccurrenceDataProe with(handle);
    ASSERT_TRUE(with.HasDefaultExplodePosition());
    EXPECT_EQ(with.GetDefaultExplodePosition().GetScale().GetX(), 2);
}

TEST_F(CadData, RecordsGivenToASetterAreCopiedWithWhatTheyHold) {
    auto attachments = std::make_unique<Asm::AttachmentsInfosSLWArray>();
    attachments->resize(1);
    (*attachments)[0].SetReplacedFilePath("old.sldprt");
    (*attachments)[0].GetPathsInAssemblyTree() = ArrayOf<UTF8StringArray>(UTF8String("a"), UTF8String("a/b"));
    Asm::ProductOccurrenceDataSLW solidworks;
    solidworks.Setm_psAttachements(*attachments);
    attachments.reset();

    const Asm::AttachmentsInfosSLW& copy = solidworks.Getm_psAttachements().at(0);
    EXPECT_EQ(copy.GetReplacedFilePath(), "old.sldprt");
    ASSERT_EQ(copy.GetPathsInAssemblyTree().size(), 2U);
    EXPECT_EQ(copy.GetPathsInAssemblyTree()[1], "a/b");
}

} // namespace
} // namespace Ykr::Test
