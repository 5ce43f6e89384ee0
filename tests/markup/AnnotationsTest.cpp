#include "markup/ControlFrames.h"
#include "support/Sdk.h"

#include "Lists.h"

#include <algorithm>
#include <type_traits>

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

    YkrHandle frame =
        SeedFrame({SeedRow("0.1", SeedDatum("A", SeedDatum("B"))), SeedRow("0.2", SeedDatum("C", SeedDatum("D")))});
    YkrMarkupGDTData stored;
    stored.MarkupToleranceCount = 1;
    stored.MarkupTolerances = &frame;
    Seed(stored, markup.GetId());
    const Markup::GDT tolerance(markup.GetId());
    ASSERT_THAT(HandlesIn(tolerance.GetMarkupTolerances()), ElementsAre(frame));
    const MD::FeatureControlFrame frameOfTolerance(tolerance.GetMarkupTolerances()[0].GetId());
    ASSERT_EQ(frameOfTolerance.GetRows().size(), 2u);
    MD::FCF::DrawingRow row;
    std::vector<std::string> chains;
    for (unsigned int index = 0; index < 2; ++index) {
        ASSERT_EQ(frameOfTolerance.GetRows()[index].GetSemantic(row), YkrStatusSuccess);
        chains.push_back(row.GetValue().c_str() + (":" + LabelsFrom(row.GetPrimary())));
    }
    EXPECT_THAT(chains, ElementsAre("0.1:AB", "0.2:CD"));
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
    Ri::Plane plane(Seed(YkrRiPlaneData{}));
    Ri::Curve curve(Seed(YkrRiCurveData{}));
    const auto planeSupport = Stub<YkrRiPlaneSupportGet>([&](YkrHandle asked, YkrHandle* item) {
        EXPECT_EQ(asked, plane.GetId());
        *item = link;
        return YkrStatusSuccess;
    });
    const auto curveSupport = Stub<YkrRiCurveSupportGet>([&](YkrHandle asked, YkrHandle* /*item*/) {
        EXPECT_EQ(asked, curve.GetId());
        return kSdkFailure;
    });

    LinkedItem support;
    EXPECT_EQ(plane.GetSupport(support), YkrStatusSuccess);
    EXPECT_EQ(support.GetId(), link);
    EXPECT_EQ(curve.GetSupport(support), kSdkFailure);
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

class RichTexts : public SdkTest {
protected:
    /// Gives the stand-in's reader the fields of `text`: one for each of `texts`, numbered from 10.
    static void SeedFields(const char* text, const std::vector<const char*>& texts) {
        std::vector<YkrMkpRTFFieldData> fields(texts.size());
        for (std::size_t index = 0; index < texts.size(); ++index) {
            fields[index].FieldIndex = static_cast<std::int32_t>(10 + index);
            fields[index].Text = const_cast<char*>(texts[index]);
        }
        Seed(StandIn::RichTextFields{const_cast<char*>(text), static_cast<std::uint32_t>(texts.size()),
                                     fields.empty() ? nullptr : fields.data()});
    }
};

// A record that left the list would give its texts back after the list deleted the reader that lent them.
static_assert(!std::is_constructible_v<Mkp::RTFField, decltype(std::move(std::declval<Mkp::RTFFields&>().Get(0)))>,
              "no record can be moved out of the list");

TEST_F(RichTexts, AnUnterminatedTextIsSplitAndItsFieldsGoBackInOrderBeforeTheReader) {
    char characters[] = {'a', 'b', 'c'};
    YkrMarkupRichTextData stored;
    stored.RichText = characters;
    stored.Length = sizeof characters;
    const Markup::RichText fetched(Seed(stored));
    const Markup::RichText copy = fetched;
    SeedFields("abc", {"a", "b", "c"});

    std::vector<std::string> calls;
    const auto getField = YkrMkpRTFFieldGet;
    const auto get = Stub<YkrMkpRTFFieldGet>([&](YkrHandle reader, YkrMkpRTFFieldData* field) {
        if (!reader)
            calls.push_back(std::string("give back ") + field->Text);
        return getField(reader, field);
    });
    const auto deleteReader = YkrMkpRTFFieldDelete;
    const auto remove = Stub<YkrMkpRTFFieldDelete>([&](YkrHandle reader) {
        calls.push_back("delete");
        return deleteReader(reader);
    });

    {
        const Mkp::RTFFields fields(UTF8String(&copy.GetRichText()[0], copy.GetRichText().size()));
        std::vector<int> indexes;
        std::vector<std::string> texts;
        for (unsigned int index = 0; index < fields.GetNumberOfFields(); ++index) {
            indexes.push_back(fields.Get(index).GetFieldIndex());
            texts.emplace_back(fields.Get(index).GetText().c_str());
        }
        EXPECT_THAT(indexes, ElementsAre(10, 11, 12));
        EXPECT_THAT(texts, ElementsAre("a", "b", "c"));
        EXPECT_THROW(fields.Get(3), std::out_of_range);
    }
    EXPECT_THAT(calls, ElementsAre("give back a", "give back b", "give back c", "delete"));
}

TEST_F(RichTexts, ATextWithoutFieldsHasNoRecordsAndAReaderOnlyIfOneWasMade) {
    SeedFields("empty", {});
    const struct {
        const char* text;
        int gets;
        int deletes;
    } cases[] = {{"unknown", 0, 0}, {"empty", 1, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const auto get = Spy<YkrMkpRTFFieldGet>();
        const auto remove = Spy<YkrMkpRTFFieldDelete>();
        {
            const Mkp::RTFFields fields(test.text);
            EXPECT_EQ(fields.GetNumberOfFields(), 0U);
            EXPECT_THROW(fields.Get(0), std::out_of_range);
        }
        EXPECT_EQ(get.Calls(), test.gets);
        EXPECT_EQ(remove.Calls(), test.deletes);
    }
}

// The stand-in's reader, called in the orders that its ledger is there to find.
TEST_F(RichTexts, TheReaderReportsTextsBackAfterItsDeletionAndReadersDeletedTwiceNeverMadeOrNotDeleted) {
    SeedFields("ab", {"a", "b"});
    YkrHandle reader = nullptr;
    EXPECT_EQ(YkrMkpRTFFieldCreate("ba", &reader), StandIn::kUnknownText);
    EXPECT_EQ(reader, nullptr);
    ASSERT_EQ(YkrMkpRTFFieldCreate("ab", &reader), YkrStatusSuccess);
    YkrMkpRTFFieldData first, second, beyond;
    ASSERT_EQ(YkrMkpRTFFieldGet(reader, &first), YkrStatusSuccess);
    ASSERT_EQ(YkrMkpRTFFieldGet(reader, &second), YkrStatusSuccess);
    EXPECT_EQ(YkrMkpRTFFieldGet(reader, &beyond), StandIn::kNoMoreFields);
    EXPECT_EQ(LedgerFaults(), "2 lent buffers were not given back\na rich-text reader was not deleted: " +
                                  testing::PrintToString(reader) + "\n");

    EXPECT_EQ(YkrMkpRTFFieldGet(nullptr, &first), YkrStatusSuccess);
    EXPECT_EQ(YkrMkpRTFFieldDelete(reader), YkrStatusSuccess);
    EXPECT_EQ(YkrMkpRTFFieldGet(nullptr, &second), YkrStatusSuccess);
    EXPECT_EQ(YkrMkpRTFFieldDelete(reader), StandIn::kUnknownHandle);
    EXPECT_EQ(YkrMkpRTFFieldDelete(FakeHandle(7)), StandIn::kUnknownHandle);
    const std::string faults = LedgerFaults();
    EXPECT_THAT(faults, testing::StartsWith("a " + std::string(StandIn::StructureOf<YkrMkpRTFFieldData>().name) +
                                            " was given back with a buffer after the rich-text reader that lent it "
                                            "was deleted: "));
    EXPECT_THAT(faults, testing::HasSubstr("\na rich-text reader was deleted twice: "));
    EXPECT_THAT(faults, testing::EndsWith("\na rich-text reader was deleted that was never made: 0x7\n"));
    EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 3);
}

} // namespace
} // namespace Ykr::Test
