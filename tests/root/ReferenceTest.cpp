#include "support/Contract.h"

namespace Ykr::Test {

INSTANTIATE_TEST_SUITE_P(Reference, EntityContract,
                         testing::ValuesIn(std::vector{
                             EntityClass<Misc::EntityReference, YkrMiscEntityReferenceData>(Kind::Editable),
                             EntityClass<Misc::ReferenceOnCsysItem, YkrMiscReferenceOnCsysItemData>(Kind::Creatable),
                             EntityClass<Misc::ReferenceOnTess, YkrMiscReferenceOnTessData>(Kind::ReadOnly),
                             EntityClass<Misc::ReferenceOnTopology, YkrMiscReferenceOnTopologyData>(Kind::Creatable),
                             HandleOnlyClass<Misc::PKMapper>(),
                         }),
                         ClassName);

using ReferenceTest = SdkTest;

TEST_F(ReferenceTest, AnElementIsCreatedIntoItsSlotAndThenEditedInPlace) {
    Misc::EntityReferenceArray references;
    references.resize(1);
    ASSERT_EQ(references[0].Commit(), YkrStatusSuccess);
    const YkrHandle created = references[0].GetId();

    const Entity target(SeedEntity());
    references[0].SetEntity(target);
    ASSERT_EQ(references[0].Commit(), YkrStatusSuccess);
    EXPECT_EQ(Misc::EntityReference(created).GetEntity().GetId(), target.GetId());
}

TEST_F(ReferenceTest, TheMapperReplacesEarlierTags) {
    const auto stub = Stub<YkrMiscPKMapperGetPKEntitiesFromYkrEntity>(
        [](YkrHandle mapper, YkrHandle entity, std::uint32_t* count, int** tags) {
            if (mapper != FakeHandle(1) || entity != FakeHandle(2))
                return kSdkFailure;
            *count = 2;
            *tags = SdkArray({11, 12});
            return YkrStatusSuccess;
        });
    const Misc::PKMapper mapper(FakeHandle(1));
    auto tags = ArrayOf<LongArray>(1, 2, 3);

    EXPECT_EQ(mapper.GetPKEntitiesFromYkrEntity(Entity(FakeHandle(2)), tags), YkrStatusSuccess);
    EXPECT_THAT(ValuesIn(tags), testing::ElementsAre(11, 12));
    EXPECT_EQ(mapper.GetPKEntitiesFromYkrEntity(Entity(), tags), kSdkFailure);
    EXPECT_EQ(tags.size(), 0U);
}

TEST_F(ReferenceTest, TheMapperReplacesEarlierEntities) {
    const auto stub = Stub<YkrMiscPKMapperGetYkrEntitiesFromPKEntity>(
        [](YkrHandle mapper, int tag, std::uint32_t* count, YkrHandle** entities) {
            EXPECT_EQ(mapper, FakeHandle(1));
            EXPECT_EQ(tag, 11);
            *count = 2;
            *entities = SdkArray({FakeHandle(2), FakeHandle(3)});
            return YkrStatusSuccess;
        });
    auto entities = ArrayOf<EntityArray>(Entity(FakeHandle(9)));

    EXPECT_EQ(Misc::PKMapper(FakeHandle(1)).GetYkrEntitiesFromPKEntity(11, entities), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(entities), testing::ElementsAre(FakeHandle(2), FakeHandle(3)));
}

} // namespace Ykr::Test
