#include "support/Sdk.h"

namespace Ykr::Test {
namespace {

using Misc::Markup::LinkedItem;
using Misc::Markup::LinkedItemArray;
using testing::ElementsAre;

class Annotations : public SdkTest {
protected:
    static Mkp::AnnotationEntityArray Only(const AbstractEntity& node) {
        return ArrayOf<Mkp::AnnotationEntityArray>(Mkp::AnnotationEntity(node.GetId()));
    }

    /// A view of a set in a set, which holds a markup whose leader points at `target`.
    static YkrHandle CommitViewOf(YkrHandle target) {
        LinkedItem link;
        link.SetReference(Entity(target));
        Mkp::Leader leader;
        leader.SetLinkedItem(Committed(link));
        Mkp::Markup markup;
        markup.SetLeaders(ArrayOf<Mkp::LeaderArray>(Committed(leader)));
        Mkp::AnnotationItem item;
        item.SetMarkup(Committed(markup));
        Mkp::AnnotationSet inner, outer;
        inner.SetAnnotations(Only(Committed(item)));
        outer.SetAnnotations(Only(Committed(inner)));
        Mkp::View view;
        view.SetAnnotations(Only(Committed(outer)));
        return Committed(view).GetId();
    }
};

TEST_F(Annotations, AViewLeadsToItsMarkupAndToWhatThatSays) {
    const YkrHandle target = SeedEntity();
    YkrHandle node = Mkp::View(CommitViewOf(target)).GetAnnotations().at(0).GetId();
    int depth = 0;
    for (; Entity(node).GetEntityType() == YkrEntityTypeMkpAnnotationSet; ++depth)
        node = Mkp::AnnotationSet(node).GetAnnotations().at(0).GetId();
    EXPECT_EQ(depth, 2);
    ASSERT_EQ(Entity(node).GetEntityType(), YkrEntityTypeMkpAnnotationItem);

    const Mkp::AnnotationItem item(node);
    const Mkp::Markup& markup = item.GetMarkup();
    EXPECT_EQ(markup.GetLeaders().at(0).GetLinkedItem().GetReference().GetId(), target);

    YkrHandle frame = Seed(YkrMDFeatureControlFrameData{});
    YkrMarkupGDTData stored;
    stored.MarkupToleranceCount = 1;
    stored.MarkupTolerances = &frame;
    Seed(stored, markup.GetId());
    const Markup::GDT tolerance(markup.GetId());
    ASSERT_THAT(HandlesIn(tolerance.GetMarkupTolerances()), ElementsAre(frame));
    EXPECT_TRUE(MD::FeatureControlFrame(tolerance.GetMarkupTolerances()[0].GetId()));
}

TEST_F(Annotations, EachViewFlagIsItsOwnByteAndFalseOnFailure) {
    using Mkp::View;
    const std::vector queries{&View::IsCameraSet,       &View::IsPMIFilteringSet, &View::IsGeomFilteringSet,
                              &View::IsCrossSectionSet, &View::IsExplosionSet,    &View::IsCombineState};
    std::size_t raised = 0;
    YkrStatus status = YkrStatusSuccess;
    const auto stub = Stub<YkrMkpViewGetFlags>([&](YkrHandle view, YkrMkpViewFlagsData* flags) {
        EXPECT_EQ(view, nullptr);
        EXPECT_EQ(flags->StructSize, 8);
        reinterpret_cast<YkrBool*>(flags)[2 + raised] = 1;
        return status;
    });

    const View view;
    for (; raised < queries.size(); ++raised) {
        for (std::size_t asked = 0; asked < queries.size(); ++asked)
            EXPECT_EQ((view.*queries[asked])(), asked == raised);
    }
    raised = 0;
    status = kSdkFailure;
    EXPECT_FALSE(view.IsCameraSet());
}

TEST_F(Annotations, LinkQueriesReplaceTheArrayWhateverTheStatus) {
    const Mkp::Markup markup = Committed(Mkp::Markup());
    const YkrHandle link = Committed(LinkedItem()).GetId();
    const auto links = Stub<YkrMkpLinkForMarkupReferenceGet>([&](YkrHandle asked, auto* count, YkrHandle** items) {
        EXPECT_EQ(asked, markup.GetId());
        *count = 1;
        *items = SdkArray({link});
        return YkrStatusSuccess;
    });
    const auto additional = StubStatus<YkrMkpLinkForAdditionalMarkupReferenceGet>(kSdkFailure);

    LinkedItemArray items;
    items.resize(3);
    EXPECT_EQ(markup.GetLinkForMarkupReference(items), YkrStatusSuccess);
    EXPECT_THAT(HandlesIn(items), ElementsAre(link));
    EXPECT_EQ(markup.GetLinkForAdditionalMarkupReference(items), kSdkFailure);
    EXPECT_EQ(items.size(), 0U);
}

TEST_F(Annotations, DrawPassesTheMarkupAndThenItsAttributes) {
    Mkp::Markup markup = Committed(Mkp::Markup());
    const Misc::CascadedAttributes attributes;
    const auto stub = Stub<YkrDrawMarkup>([&](YkrHandle drawn, YkrHandle inherited) {
        EXPECT_EQ(drawn, markup.GetId());
        EXPECT_EQ(inherited, attributes.GetId());
        return kSdkFailure;
    });
    EXPECT_EQ(markup.Draw(attributes), kSdkFailure);
    EXPECT_EQ(markup.GetStatus(), YkrStatusSuccess);
}

TEST_F(Annotations, ASupportReplacesTheLinkedItemWhateverTheStatus) {
    const YkrHandle link = Committed(LinkedItem()).GetId();
    const auto plane = Stub<YkrRiPlaneSupportGet>([&](YkrHandle /*plane*/, YkrHandle* item) {
        *item = link;
        return YkrStatusSuccess;
    });
    const auto curve = StubStatus<YkrRiCurveSupportGet>(kSdkFailure);

    LinkedItem support;
    EXPECT_EQ(Ri::Plane().GetSupport(support), YkrStatusSuccess);
    EXPECT_EQ(support.GetId(), link);
    EXPECT_EQ(Ri::Curve().GetSupport(support), kSdkFailure);
    EXPECT_EQ(support.GetId(), nullptr);
    EXPECT_EQ(support.GetStatus(), YkrStatusInvalidHandle);
}

TEST_F(Annotations, AScreenLocationShowsThroughAPlaneThatWasReadBefore) {
    const YkrHandle plane = Committed(Surf::Plane()).GetId();
    const Mkp::Definition markup(Seed(YkrMarkupDefinitionData{}));
    const auto stub = Stub<YkrMarkupPositionIsScreenLocation>(
        [&](YkrHandle asked, YkrBool* onScreen, YkrMDPosition2DData* position, YkrVector2dData* offset) {
            EXPECT_EQ(asked, markup.GetId());
            *onScreen = 1;
            position->Plane = plane;
            position->Position.X = 2;
            offset->X = 3;
            offset->Y = 4;
            return kSdkFailure;
        });

    YkrBool onScreen = 0;
    MD::Position2D position;
    Vector2d offset;
    EXPECT_FALSE(position.GetPlane());
    EXPECT_EQ(markup.PositionIsScreenLocation(onScreen, position, offset), kSdkFailure);
    EXPECT_EQ(onScreen, 1);
    EXPECT_EQ(position.GetPlane().GetId(), plane);
    EXPECT_EQ(offset.GetY(), 4);

    // An offset that views the position gets what the SDK gave as the offset.
    markup.PositionIsScreenLocation(onScreen, position, position.GetPosition());
    EXPECT_EQ(position.GetPosition().GetX(), 3);
    EXPECT_EQ(position.GetPosition().GetY(), 4);
}

template <class Definition> void ExpectAFontForEachNote() {
    Definition definition;
    definition.GetCoordinateEntitiesNotes().resize(2);
    ASSERT_EQ(definition.GetCoordinateEntitiesNotesFont().size(), 2U);
    definition.GetCoordinateEntitiesNotesFont()[1] = UTF8String("Mono");
    definition.GetCoordinateEntitiesNotes().resize(1);
    EXPECT_EQ(definition.GetCoordinateEntitiesNotesFont().size(), 1U);
}

TEST_F(Annotations, NotesAndTheirFontsKeepOneLength) {
    ExpectAFontForEachNote<Markup::Locator>();
    ExpectAFontForEachNote<Markup::MeasurementPoint>();
}

using RichTexts = SdkTest;

TEST_F(RichTexts, AnUnterminatedTextIsSplitAndItsFieldsGoBackBeforeTheReader) {
    char characters[] = {'a', 'b', 'c'};
    YkrMarkupRichTextData stored;
    stored.RichText = characters;
    stored.Length = sizeof characters;
    const Markup::RichText fetched(Seed(stored));
    const Markup::RichText copy = fetched;

    // This reader makes a field of each character.
    std::string text, released;
    std::size_t next = 0;
    const auto create = Stub<YkrMkpRTFFieldCreate>([&](const char* given, YkrHandle* reader) {
        text = given;
        *reader = FakeHandle(7);
        return YkrStatusSuccess;
    });
    const auto get = Stub<YkrMkpRTFFieldGet>([&](YkrHandle reader, YkrMkpRTFFieldData* field) {
        if (!reader) {
            released += field->Text;
            Free(field->Text);
            return YkrStatusSuccess;
        }
        if (next == text.size())
            return kSdkFailure;
        field->Text = SdkText(text.substr(next++, 1).c_str());
        return YkrStatusSuccess;
    });
    const auto remove = Stub<YkrMkpRTFFieldDelete>([&](YkrHandle reader) {
        EXPECT_EQ(reader, FakeHandle(7));
        EXPECT_EQ(released, "abc");
        return YkrStatusSuccess;
    });

    {
        const Mkp::RTFFields fields(UTF8String(&copy.GetRichText()[0], copy.GetRichText().size()));
        ASSERT_EQ(fields.GetNumberOfFields(), 3U);
        EXPECT_STREQ(fields.Get(2).GetText().c_str(), "c");
        EXPECT_THROW(fields.Get(3), std::out_of_range);
    }
    EXPECT_EQ(remove.Calls(), 1);
}

TEST_F(RichTexts, ARejectedTextHasNoFieldsAndNoReaderToDelete) {
    const auto create = StubStatus<YkrMkpRTFFieldCreate>(kSdkFailure);
    const auto get = StubStatus<YkrMkpRTFFieldGet>(kSdkFailure);
    const auto remove = StubStatus<YkrMkpRTFFieldDelete>(YkrStatusSuccess);
    EXPECT_EQ(Mkp::RTFFields("text").GetNumberOfFields(), 0U);
    EXPECT_EQ(get.Calls() + remove.Calls(), 0);
}

} // namespace
} // namespace Ykr::Test
