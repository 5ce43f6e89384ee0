#include "support/Sdk.h"

#include "Features.h"

namespace Ykr::Test {
namespace {

class FeatureTreeTest : public SdkTest {};

TEST_F(FeatureTreeTest, TheSamplesTreeLeadsToTheDataAndConnectionsOfItsFeature) {
    const Asm::ModelFile model = Asm::ModelFile::Load(StandIn::kSampleModelName);
    const Asm::ProductOccurrence& target = model.GetPOccurrences().at(0).GetPOccurrences().at(0).GetPrototype();
    const Asm::PartDefinition& part = target.GetPart();
    EXPECT_EQ(part.GetDrawingModels().at(0).GetDrwSheets().at(0).GetFormat().GetName(), UTF8String("A4"));

    Asm::ProductOccurrence built;
    built.SetFeatureTree(part.FeatureTreesGet());
    // Committing and wrapping the handle again makes the lookups below go through the stored
    // occurrence and not through the object that was just filled.
    const Asm::ProductOccurrence occurrence(Committed(built).GetId());
    const FRM::Feature& feature = occurrence.GetFeatureTree().at(0).GetParameters().at(0).GetFeatures().at(0);

    EXPECT_EQ(feature.GetTypeAsString(), UTF8String("Extrusion"));
    EXPECT_THAT(ValuesIn(feature.GetDoubleData().GetDoubleValues()), testing::ElementsAre(0, 1));
    int value = 0;
    UTF8String text;
    EXPECT_EQ(feature.GetEnumData(value, text), YkrStatusSuccess);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(text, UTF8String("One side"));

    const FRM::FeatureLinkedItem& connection = feature.GetConnections().at(0);
    EXPECT_TRUE(connection.GetTargetProductOccurrence());
    // The connection leads back to the prototype from which the part was taken, so the handles
    // must be identical and not merely of equal content.
    EXPECT_EQ(connection.GetTargetProductOccurrence().GetId(), target.GetId());
    EXPECT_EQ(connection.GetReference().GetId(), part.GetRepItems().at(0).GetId());
}

TEST_F(FeatureTreeTest, ValuesAdoptWhatTheSdkPutInThemAndNeverHandItBack) {
    const FRM::Feature feature(Seed(YkrFRMFeatureData()));
    std::int32_t integers[] = {-1, 4};
    // The second argument ties the structure to this feature's handle, under which the getter
    // finds it. The 2 must match the length of the array, as the structure has no other record of
    // it.
    Seed(YkrFRMIntegerData{sizeof(YkrFRMIntegerData), 2, integers}, feature.GetId());
    YkrHandle item = SeedEntity();
    Seed(YkrFRMFeatureGeomEntitiesData{sizeof(YkrFRMFeatureGeomEntitiesData), 1, &item}, feature.GetId());
    const auto strings = Stub<YkrFRMStringDataGet>([](YkrHandle /*feature*/, YkrFRMStringData* data) {
        data->ValueCount = 2;
        // The array and its texts come from the SDK helpers because the wrapper adopts them; local
        // storage would be gone once the stub returns.
        data->Values = SdkArray({SdkText("M6"), SdkText("fine")});
        return YkrStatusSuccess;
    });

    EXPECT_THAT(ValuesIn(feature.GetIntegerData().GetLongValues()), testing::ElementsAre(-1, 4));
    EXPECT_THAT(HandlesIn(feature.ExtractGeomEntities().GetGeomEntities()), testing::ElementsAre(item));
    EXPECT_EQ(UTF8String(feature.GetStringData().GetStringValues().at(1)), UTF8String("fine"));
    // One call in total: the strings were fetched, and no second call gave them back.
    EXPECT_EQ(strings.Calls(), 1);
}

TEST_F(FeatureTreeTest, FailedQueriesGiveEmptyValues) {
    const FRM::Feature feature;
    // Fills in three values and still reports failure, so the wrapper has to go by the status and
    // ignore the count. The stub is reached although the feature has no handle.
    const auto doubles = Stub<YkrFRMDoubleDataGet>([](YkrHandle /*feature*/, YkrFRMDoubleData* data) {
        data->ValueCount = 3;
        data->Values = SdkArray({1.0, 2.0, 3.0});
        return kSdkFailure;
    });
    EXPECT_EQ(feature.GetDoubleData().GetDoubleValues().size(), 0U);
    EXPECT_EQ(doubles.Calls(), 1);
    EXPECT_TRUE(feature.GetTypeAsString().is_null());

    int value = 8;
    UTF8String text = "stale";
    // On failure the two outputs differ: the number keeps its old 8, but the text is reset to
    // null, so "stale" must not survive.
    EXPECT_EQ(feature.GetEnumData(value, text), StandIn::kWrongType);
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(text.is_null());
}

// The stand-in answers only for the CAD type that the tree's nodes are seeded for; its ledger sees the list go back
// once.
TEST_F(FeatureTreeTest, SpecificNodesAreThoseOfTheCadTypeAskedForAndGoBackOnce) {
    const FRM::FeatureTree tree(Seed(YkrFRMFeatureTreeData()));
    YkrHandle nodes[] = {Seed(YkrFRMFeatureData()), Seed(YkrFRMFeatureData())};
    Seed(StandIn::TreeSpecificNodes{EYkrFRMEnumValue_CadType{4}, 2, nodes}, tree.GetId());

    EXPECT_EQ(tree.GetSpecificNodes(EYkrFRMEnumValue_CadType{5}).size(), 0U);
    FRM::FeatureArray found = tree.GetSpecificNodes(EYkrFRMEnumValue_CadType{4});
    // After the move two arrays exist until the end of the test, yet just one of them may give the
    // list back.
    const FRM::FeatureArray moved = std::move(found);
    EXPECT_THAT(HandlesIn(moved), testing::ElementsAreArray(nodes));
}

TEST_F(FeatureTreeTest, SpecificNodesThatComeWithAFailureGoBackAtOnce) {
    const FRM::FeatureTree tree(Seed(YkrFRMFeatureTreeData()));
    YkrHandle sdkNodes[] = {Seed(YkrFRMFeatureData())};
    int releases = 0;
    // One entry point serves both directions. With a handle it is a query that supplies a list and
    // then fails; with a null handle it is the release, which must pass CAD type 0 and the same
    // pointer that the query gave out.
    const auto query = Stub<YkrFRMGetSpecificNodes>(
        [&](YkrHandle asked, EYkrFRMEnumValue_CadType cadType, std::uint32_t* count, YkrHandle** nodes) {
            if (!asked) {
                EXPECT_EQ(cadType, 0);
                EXPECT_EQ(*nodes, sdkNodes);
                ++releases;
                return YkrStatusSuccess;
            }
            *count = 1;
            *nodes = sdkNodes;
            return kSdkFailure;
        });

    EXPECT_EQ(tree.GetSpecificNodes(EYkrFRMEnumValue_CadType{5}).size(), 0U);
    // The failure doesn't excuse the wrapper from the release: the list was supplied, so it goes
    // back once, while the caller sees an empty array.
    EXPECT_EQ(releases, 1);
}

TEST_F(FeatureTreeTest, ThePartsListOfTreesGoesBackOnlyAfterASuccess) {
    const Asm::PartDefinition part = Committed(Asm::PartDefinition());
    // Makes sure the part has no trees before any are seeded, and runs ahead of the spy so that it
    // isn't counted.
    EXPECT_EQ(part.FeatureTreesGet().size(), 0U);
    const auto query = Spy<YkrAsmPartDefinitionFeatureTreesGet>();
    YkrHandle tree = Seed(YkrFRMFeatureTreeData());
    Seed(StandIn::PartFeatureTrees{1, &tree}, part.GetId());

    EXPECT_EQ(Asm::PartDefinition(FakeHandle(1)).FeatureTreesGet().size(), 0U);
    // The query on the fake handle fails, so nothing is handed back and one call is all there is.
    EXPECT_EQ(query.Calls(), 1);
    EXPECT_EQ(part.FeatureTreesGet().size(), 1U);
    // The successful read adds two calls, the query and the return of the list: 1 + 2 = 3.
    EXPECT_EQ(query.Calls(), 3);
}

TEST_F(FeatureTreeTest, TheTypeOfAFeatureChangesOnlyInTheWrapper) {
    FRM::Feature feature(Seed(YkrFRMFeatureData()));
    FRM::FeatureType type;
    type.SetStatus(EYkrFRMStatus{2});
    feature.GetType() = type;
    // The assignment through the getter did reach the wrapper's own structure.
    EXPECT_EQ(Peek<YkrFRMFeatureData>(feature).Type.Status, 2);

    EXPECT_EQ(feature.Commit(), YkrStatusSuccess);
    // Commit reports success but doesn't carry the type over: fetching again replaces the 2 with
    // the seeded 0.
    feature.Fetch();
    EXPECT_EQ(feature.GetType().GetStatus(), 0);
}

} // namespace
} // namespace Ykr::Test
