#include "support/Contract.h"

namespace Ykr::Test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    ProductStructure, EntityContract,
    testing::ValuesIn(std::vector{
        WithNestedSizes(EntityClass<Asm::Filter, YkrAsmFilterData>(Kind::Creatable), {{8, 16}, {24, 16}}),
        EntityClass<Asm::ModelFile, YkrAsmModelFileData>(Kind::Creatable),
        WithNestedSizes(EntityClass<Asm::PartDefinition, YkrAsmPartDefinitionData>(Kind::Editable),
                        {{8, 72}, {16, 32}, {48, 32}}),
        WithConversions(EntityClass<Asm::ProductOccurrence, YkrAsmProductOccurrenceData>(Kind::Editable),
                        {ConversionOf<Entity, Asm::ProductOccurrence, &Entity::ToAsmProductOccurrence>(
                            "Entity::ToAsmProductOccurrence")}),
    }),
    ClassName);

INSTANTIATE_TEST_SUITE_P(ProductStructure, ValueContract,
                         testing::ValuesIn(std::vector{
                             ValueClass<Asm::EntityFilterItem, YkrAsmEntityFilterItemData>(),
                             ValueClass<Asm::Layer, YkrAsmLayer>(),
                             ValueClass<Asm::LayerFilterItem, YkrAsmLayerFilterItemData>(),
                             ValueClass<FileContext, YkrFileContextData>(),
                             ValueClass<FileInformation, YkrFileInformationData>(),
                             ValueClass<Thumbnail, YkrThumbnailData>(),
                         }),
                         ClassName);

class ProductStructure : public SdkTest {};

TEST_F(ProductStructure, ADeepCopyHoldsWhatTheSdkHasAndGivesItBack) {
    const auto root = Committed(Asm::ProductOccurrence());
    Asm::ModelFile model;
    model.SetUnit(25.4);
    model.SetPOccurrences(ArrayOf<Asm::ProductOccurrenceArray>(root));
    ASSERT_EQ(model.Commit(), 0);
    model.SetUnit(1);
    EXPECT_EQ(Asm::ModelFile(model, 0).GetId(), model.GetId());

    const auto get = Spy<YkrAsmModelFileGet>();
    {
        const Asm::ModelFile copy(model, 1);
        EXPECT_EQ(copy.GetId(), nullptr);
        EXPECT_EQ(copy.GetUnit(), 25.4);
        EXPECT_EQ(HandlesIn(copy.GetPOccurrences()), std::vector{root.GetId()});
    }
    EXPECT_EQ(get.Calls(), 2);

    EXPECT_EQ(Asm::ProductOccurrence(Asm::ProductOccurrence(), 1).GetStatus(), 0);
    EXPECT_EQ(Asm::ProductOccurrence(Asm::ProductOccurrence(FakeHandle(1)), 1).GetStatus(), StandIn::kUnknownHandle);
}

TEST_F(ProductStructure, ANewPrototypeMayBelongToTheOldOne) {
    const auto inner = Committed(Asm::ProductOccurrence());
    auto outer = Committed(Asm::ProductOccurrence());
    auto instance = Committed(Asm::ProductOccurrence());
    ASSERT_EQ(outer.SetProductPrototype(inner), 0);
    ASSERT_EQ(instance.SetProductPrototype(outer), 0);

    EXPECT_EQ(instance.SetProductPrototype(instance.GetPrototype().GetPrototype()), 0);
    EXPECT_EQ(instance.GetPrototype().GetId(), inner.GetId());
}

TEST_F(ProductStructure, AChildHandedOutStaysThroughANewPrototype) {
    const auto child = Committed(Asm::ProductOccurrence());
    const auto prototype = Committed(Asm::ProductOccurrence());
    Asm::ProductOccurrence parent;
    parent.SetPOccurrences(ArrayOf<Asm::ProductOccurrenceArray>(child));
    Asm::ProductOccurrence occurrence(Committed(parent).GetId());
    const Asm::ProductOccurrence& held = occurrence.GetPOccurrences()[0];

    ASSERT_EQ(occurrence.SetProductPrototype(prototype), 0);
    EXPECT_EQ(held.GetId(), child.GetId());
    EXPECT_EQ(&occurrence.GetPOccurrences()[0], &held);
    EXPECT_EQ(occurrence.GetPrototype().GetId(), prototype.GetId());
}

TEST_F(ProductStructure, TextsReachAStringAndNeverTheCallersBuffer) {
    const auto answer = [](const char* text) {
        return [text](YkrHandle, char** out) {
            *out = SdkText(text);
            return 0;
        };
    };
    const auto path = Stub<YkrAsmProductOccurrenceGetFilePathName>(answer("path"));
    const auto identifier = Stub<YkrAsmProductOccurrenceGetIdentifier>(answer("identifier"));
    const auto original = Stub<YkrAsmProductOccurrenceGetOriginalFilePathName>(answer("original"));

    const Asm::ProductOccurrence occurrence;
    UTF8String texts[3];
    occurrence.GetFilePathName(texts[0]);
    occurrence.GetIdentifier(texts[1]);
    occurrence.GetOriginalFilePathName(texts[2]);
    EXPECT_THAT(texts, testing::ElementsAre("path", "identifier", "original"));

    char buffer[] = "mine";
    EXPECT_EQ(occurrence.GetIdentifier(buffer), 0);
    const auto failing = StubStatus<YkrAsmProductOccurrenceGetIdentifier>(kSdkFailure);
    EXPECT_EQ(occurrence.GetIdentifier(buffer), kSdkFailure);
    EXPECT_STREQ(buffer, "mine");
}

TEST_F(ProductStructure, ALayerListGoesBackToTheSdk) {
    YkrAsmLayer lent{nullptr, 7};
    const auto list = Stub<YkrAsmProductOccurrenceGetLayerList>([&](YkrHandle owner, auto* count, auto** layers) {
        *count = owner ? 1 : 0;
        *layers = owner ? &lent : nullptr;
        return 0;
    });
    EXPECT_EQ(Committed(Asm::ProductOccurrence()).GetLayerList().at(0).GetLayer(), 7);
    EXPECT_EQ(list.Calls(), 2);
}

TEST_F(ProductStructure, DrawingReferencesReplaceTheListOnlyOnSuccess) {
    UTF8StringArray references;
    references.resize(5);
    Asm::PartDefinition part;
    EXPECT_NE(part.GetReferencesList(references), 0);
    EXPECT_EQ(references.size(), 5U);

    const auto list = Stub<YkrDrawingGetReferencesList>([](YkrHandle, std::uint32_t* count, char*** texts) {
        *count = 2;
        *texts = SdkArray({SdkText("a"), SdkText("")});
        return 0;
    });
    EXPECT_EQ(part.GetReferencesList(references), 0);
    ASSERT_EQ(references.size(), 2U);
    EXPECT_EQ(UTF8String(references[0]), "a");
}

TEST_F(ProductStructure, FilePathsAreCopiedAndGoBackAlsoAfterAFailure) {
    char text[] = "path";
    char* lent[] = {text, text};
    YkrStatus status = 0;
    const auto query = Stub<YkrAsmGetFilesPathFromModelFile>(
        [&](YkrHandle, auto* firstCount, auto* first, auto*, auto*, auto* thirdCount, auto* third) {
            *firstCount = 1;
            *thirdCount = 2;
            *first = *third = lent;
            return status;
        });
    UTF8StringArray first, second, third;
    const auto sizes = [&] { return std::vector{first.size(), second.size(), third.size()}; };
    const auto model = Committed(Asm::ModelFile());

    EXPECT_EQ(model.GetFilePaths(first, second, third), 0);
    EXPECT_EQ(Asm::ModelFile().GetFilePaths(first, second, third), YkrStatusInvalidHandle);
    EXPECT_THAT(sizes(), testing::ElementsAre(1, 0, 2));

    status = kSdkFailure;
    EXPECT_EQ(model.GetFilePaths(first, second, third), kSdkFailure);
    EXPECT_THAT(sizes(), testing::Each(0));
    EXPECT_EQ(query.Calls(), 4);
}

TEST_F(ProductStructure, FileQueriesReleaseWhatTheyOverwrite) {
    const auto describe = Stub<YkrGetFileInformation>([](const char* path, YkrFileInformationData* data) {
        data->ModelName = SdkText(path);
        return 0;
    });
    const auto extract = Stub<YkrExtractFileThumbnail>([](const char* path, YkrThumbnailData* data) {
        data->Buffer = SdkArray<std::uint8_t>({0, static_cast<std::uint8_t>(*path)});
        data->ByteCount = 2;
        return 0;
    });
    FileInformation information;
    Thumbnail thumbnail;
    const ByteArray& bytes = thumbnail.GetBuffer();
    for (const char* path : {"a", "b"}) {
        EXPECT_EQ(information.Get(path), 0);
        EXPECT_EQ(information.GetModelName(), path);
        EXPECT_EQ(thumbnail.ExtractFromFile(path), 0);
        EXPECT_THAT(ValuesIn(bytes), testing::ElementsAre(0, *path));
    }
}

TEST_F(ProductStructure, AnEntitySeenAsAnOccurrenceFollowsItsCell) {
    Asm::ProductOccurrence inches;
    inches.SetUnit(25.4);
    const YkrHandle first = Committed(inches).GetId();
    const YkrHandle second = Committed(Asm::ProductOccurrence()).GetId();

    auto entity = std::make_unique<Entity>(first);
    const Asm::ProductOccurrence occurrence = entity->ToAsmProductOccurrence();
    EXPECT_EQ(occurrence.GetId(), first);
    EXPECT_EQ(occurrence.GetUnit(), 25.4);
    *entity = Entity(second);
    EXPECT_EQ(occurrence.GetId(), second);
    entity.reset();
    EXPECT_EQ(occurrence.GetId(), second);
}

TEST_F(ProductStructure, OtherModulesHandOutOccurrencesModelsAndFilters) {
    Asm::ProductOccurrence inches;
    inches.SetUnit(25.4);
    const auto occurrence = Committed(inches);

    Misc::Markup::LinkedItem link;
    EXPECT_EQ(link.GetTargetProductOccurrence().GetStatus(), YkrStatusInvalidHandle);
    link.SetTargetProductOccurrence(occurrence);
    EXPECT_EQ(Misc::Markup::LinkedItem(Committed(link).GetId()).GetTargetProductOccurrence().GetUnit(), 25.4);

    YkrMiscReferenceOnTessData reference;
    reference.TargetProductOccurrence = occurrence.GetId();
    EXPECT_EQ(Misc::ReferenceOnTess(Seed(reference)).GetTargetProductOccurrence().GetUnit(), 25.4);

    const auto filter = Committed(Asm::Filter());
    Mkp::View view;
    view.SetDisplayFilters(ArrayOf<Asm::FilterArray>(filter, filter));
    EXPECT_EQ(HandlesIn(Mkp::View(Committed(view).GetId()).GetDisplayFilters()), std::vector(2, filter.GetId()));

    Asm::ModelFile millimetres;
    millimetres.SetUnit(1);
    const YkrHandle result = Committed(millimetres).GetId();
    const auto compare = Stub<YkrCompareFacesInBrepModels>([&](YkrHandle, YkrHandle, double, auto* output) {
        output->ResultModelFile = result;
        return 0;
    });
    CompareOutput output;
    ASSERT_EQ(Asm::ModelFile().CompareFacesInBrepModels(Asm::ModelFile(), 0.1, output), 0);
    EXPECT_EQ(output.GetResultModeFile().GetId(), result);
    EXPECT_EQ(output.GetResultModeFile().GetUnit(), 1);
}

TEST_F(ProductStructure, PushingAnEntityReferenceChangesNothingHere) {
    Misc::CascadedAttributes attributes;
    attributes.SetLayer(3);
    const auto occurrence = Committed(Asm::ProductOccurrence());
    const auto get = Spy<YkrMiscCascadedAttributesGet>();
    const auto push =
        Stub<YkrMiscCascadedAttributesEntityReferencePush>([&](YkrHandle self, YkrHandle pushed, void* answer) {
            EXPECT_EQ(self, attributes.GetId());
            EXPECT_EQ(pushed, occurrence.GetId());
            *static_cast<void**>(answer) = FakeHandle(9);
            return YkrStatusSuccess;
        });
    Variant value(Variant::Int32);
    value.AsInt32() = 5;
    EXPECT_EQ(attributes.EntityReferencePush(occurrence, value), YkrStatusSuccess);
    EXPECT_EQ(push.Calls(), 1);
    EXPECT_EQ(get.Calls(), 0);
    EXPECT_EQ(attributes.GetLayer(), 3);
    EXPECT_EQ(value.AsInt32(), 5);
}

} // namespace
} // namespace Ykr::Test

namespace Ykr::Test {
namespace {

using OccurrenceQueries = SdkTest;

TEST_F(OccurrenceQueries, ADeepCopyAndTheBoxesReachTheSdkWithTheirOwnHandles) {
    const Asm::ProductOccurrence occurrence = Committed(Asm::ProductOccurrence());
    const Asm::PartDefinition part = Committed(Asm::PartDefinition());
    const auto copy = Stub<YkrAsmProductOccurrenceDeepCopy>([&](YkrHandle source, YkrHandle* created) {
        EXPECT_EQ(source, occurrence.GetId());
        *created = part.GetId(); // Any handle the stand-in knows.
        return kSdkFailure;
    });
    Asm::ProductOccurrence copied;
    EXPECT_EQ(occurrence.DeepCopy(copied), kSdkFailure);
    EXPECT_EQ(copied.GetId(), part.GetId());

    std::vector<YkrHandle> boxed;
    const auto box = Stub<YkrMiscComputeBoundingBox>([&](YkrHandle entity, const void* options, auto* data) {
        EXPECT_EQ(options, nullptr);
        boxed.push_back(entity);
        data->Min.Z = -1;
        return YkrStatusSuccess;
    });
    BoundingBox first;
    BoundingBox second;
    EXPECT_EQ(occurrence.ComputeBoundingBox(first), YkrStatusSuccess);
    EXPECT_EQ(part.ComputeBoundingBox(second), YkrStatusSuccess);
    EXPECT_THAT(boxed, testing::ElementsAre(occurrence.GetId(), part.GetId()));
    EXPECT_EQ(second.GetMin().GetZ(), -1);
}

} // namespace
} // namespace Ykr::Test
