/*
 * Runs plain functions as the cases of one parameterised test: a case stubs an SDK entry point so
 * that it returns kSdkFailure, calls the wrapper above it and checks what is left. In the Outputs
 * suite most stubs write some data before they fail, with values unlike those the output held, so
 * that a kept, a replaced and an emptied value can be told apart. In the Caches suite the order
 * matters: seed a member, read it through its owner, seed other data under the same member handle,
 * let the operation fail, and read the member again.
 */
#include "support/Sdk.h"

// What a call that the SDK fails leaves behind: in the outputs that the SDK fills, and in the caches of the object.
// Under the sanitizers, every case also shows that what the SDK wrote is released once.

namespace Ykr::Test {
namespace {

using testing::ElementsAre;

// The name has to outlive the registered tests, which the string literals used below do.
// std::function lets ordinary functions and instances of AddViewDropsTheViews stand in the same
// list.
struct Case {
    const char* name;
    std::function<void()> run;
};

// GoogleTest appends this to the test's name, as in
// Outputs/FailedCall.LeavesWhatItsOperationPromises/Fetch, so a name must be unique within its
// suite and made of letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Case. Without it, a parameter would be printed as raw bytes.
void PrintTo(const Case& tested, std::ostream* stream) { *stream << tested.name; }

class FailedCall : public SdkTest, public testing::WithParamInterface<Case> {};

// An ASSERT that fails inside a case returns from that function alone; since nothing follows the
// call here, the test ends there too.
TEST_P(FailedCall, LeavesWhatItsOperationPromises) { GetParam().run(); }

// Each output already holds data of the caller's; the SDK writes into it and fails.

void CurveConversionKeepsWhatTheSdkWrote() {
    // Writes a degree and knots but no weights. The output must then show this structure as a
    // whole and not a mixture with the old one: the degree goes from 3 to 2, and the five weights
    // to none.
    const auto conversion = Stub<YkrCrvBaseGetAsNurbs>([](YkrHandle, double, int, YkrCrvNurbsData* data) {
        data->Degree = 2;
        data->KnotsSize = 2;
        data->Knots = SdkArray({0.0, 4.0});
        return kSdkFailure;
    });
    // Counts creations, to show that filling a caller's object from a conversion does not also
    // create a curve in the SDK.
    const auto create = Spy<YkrCrvNurbsCreate>();
    Crv::Nurbs nurbs;
    nurbs.SetDegree(3);
    nurbs.GetWeights().resize(5);
    EXPECT_EQ(Crv::Base(SeedEntity()).GetAsNurbs(0.1, 0, nurbs), kSdkFailure);
    EXPECT_EQ(nurbs.GetDegree(), 2u);
    EXPECT_THAT(ValuesIn(nurbs.GetKnots()), ElementsAre(0, 4));
    EXPECT_EQ(nurbs.GetWeights().size(), 0u);
    EXPECT_EQ(create.Calls(), 0);

    // This form returns the object instead of a status, so the failure has to be read from
    // GetStatus(), while the knots written before it are still there.
    const Crv::Nurbs created = Crv::Nurbs::Create(Crv::Base(SeedEntity()), 0.1, 0);
    EXPECT_EQ(created.GetStatus(), kSdkFailure);
    EXPECT_THAT(ValuesIn(created.GetKnots()), ElementsAre(0, 4));
}

void SurfaceConversionKeepsWhatTheSdkWrote() {
    // Leaves the U knots unset, so the three that the caller had must be gone afterwards, although
    // V is the only direction written.
    const auto conversion = Stub<YkrSurfBaseGetAsNurbs>([](YkrHandle, double, int, YkrSurfNurbsData* data) {
        data->VKnotsSize = 1;
        data->VKnots = SdkArray({1.5});
        return kSdkFailure;
    });
    Surf::Nurbs nurbs;
    nurbs.GetUKnots().resize(3);
    EXPECT_EQ(Surf::Base(SeedEntity()).GetAsNurbs(0.1, 0, nurbs), kSdkFailure);
    EXPECT_THAT(ValuesIn(nurbs.GetVKnots()), ElementsAre(1.5));
    EXPECT_EQ(nurbs.GetUKnots().size(), 0u);

    const Surf::Nurbs converted = Surf::Nurbs::FromBase(Surf::Base(SeedEntity()), 0.1, 0);
    EXPECT_EQ(converted.GetStatus(), kSdkFailure);
    EXPECT_THAT(ValuesIn(converted.GetVKnots()), ElementsAre(1.5));
}

void FileQueriesKeepWhatTheSdkWrote() {
    // Sets no author. The caller's "me" must therefore become null instead of standing beside the
    // model name "part", which belongs to another file's description.
    const auto describe = Stub<YkrGetFileInformation>([](const char*, YkrFileInformationData* data) {
        data->ModelName = SdkText("part");
        data->TimeStamp = 9;
        return kSdkFailure;
    });
    const auto extract = Stub<YkrExtractFileThumbnail>([](const char*, YkrThumbnailData* data) {
        data->ByteCount = 2;
        data->Buffer = SdkArray<std::uint8_t>({1, 2});
        return kSdkFailure;
    });
    FileInformation information;
    information.SetAuthor("me");
    EXPECT_EQ(information.Get("a.step"), kSdkFailure);
    EXPECT_EQ(information.GetModelName(), UTF8String("part"));
    EXPECT_TRUE(information.GetAuthor().is_null());
    EXPECT_EQ(information.GetTimeStamp(), 9);

    Thumbnail thumbnail;
    // A length unlike the two bytes that the stub writes, so that a buffer which kept its old size
    // would show.
    thumbnail.GetBuffer().resize(7);
    EXPECT_EQ(thumbnail.ExtractFromFile("a.step"), kSdkFailure);
    EXPECT_THAT(ValuesIn(thumbnail.GetBuffer()), ElementsAre(1, 2));
}

// A wrapper is not an output: a failed refetch keeps what the wrapper held, and frees what the SDK wrote.
void AFailedFetchKeepsTheEarlierContents() {
    YkrCrvNurbsData seeded{};
    double knots[] = {1.0, 2.0, 3.0};
    seeded.KnotsSize = 3;
    seeded.Knots = knots;
    Crv::Nurbs nurbs(Seed(seeded));
    const auto get = Stub<YkrCrvNurbsGet>([](YkrHandle curve, YkrCrvNurbsData* data) {
        // A null handle asks for the release of lent data. Without this branch such a call would
        // write a second array into the structure that is being released.
        if (!curve)
            return YkrStatusSuccess; // Nothing here was lent by this stub.
        data->KnotsSize = 2;
        data->Knots = SdkArray({0.0, 4.0});
        return kSdkFailure;
    });
    // The wrapper was built from the seeded handle before the stub went in, so its three knots are
    // the earlier contents that must survive.
    EXPECT_EQ(nurbs.Fetch(), kSdkFailure);
    EXPECT_THAT(ValuesIn(nurbs.GetKnots()), ElementsAre(1, 2, 3));
}

void WhatAFailedGetWroteIsNotHandedBack() {
    const auto semantic = Stub<YkrMDFCFSemanticRowGet>([](YkrHandle, YkrMDFCFDrawingRowData* data) {
        data->Value = SdkText("0.1");
        return kSdkFailure;
    });
    // Watches the entry point for drawing rows, another one than the call that filled the row. A
    // call to it would hand the SDK a text that it did not lend there.
    const auto release = Spy<YkrMDFCFDrawingRowGet>();
    {
        // The inner scope destroys the row before the calls are counted, so a release made by its
        // destructor would be seen as well.
        MD::FCF::DrawingRow row;
        EXPECT_EQ(MD::FCF::Row(FakeHandle(1)).GetSemantic(row), kSdkFailure);
        EXPECT_EQ(row.GetValue(), UTF8String("0.1"));
    }
    EXPECT_EQ(release.Calls(), 0);
}

void AFailureThatWritesNothingLeavesTheCallersData() {
    // These stubs return the status and touch no output. Together with the cases above, this shows
    // that a failure alone does not clear the caller's data: what counts is whether the SDK wrote
    // something.
    const auto describe = StubStatus<YkrGetFileInformation>(kSdkFailure);
    const auto conversion = StubStatus<YkrCrvBaseGetAsNurbs>(kSdkFailure);
    FileInformation information;
    information.SetAuthor("me");
    EXPECT_EQ(information.Get("a.step"), kSdkFailure);
    EXPECT_EQ(information.GetAuthor(), UTF8String("me"));

    Crv::Nurbs nurbs;
    nurbs.GetKnots().resize(3);
    EXPECT_EQ(Crv::Base(SeedEntity()).GetAsNurbs(0.1, 0, nurbs), kSdkFailure);
    EXPECT_EQ(nurbs.GetKnots().size(), 3u);
}

void AListThatComesWithAFailureGoesBackOnce() {
    YkrHandle layers[] = {FakeHandle(1)};
    int releases = 0;
    // One entry point both lends and takes back: with a handle it lends the local array, and with
    // a null handle it gets that array again. The pointer must be the very one that was lent, and
    // the one release has to happen although the call failed.
    const auto artwork = Stub<YkrPDF3DArtworkGetViews>([&](YkrHandle asked, std::uint32_t* count, YkrHandle** views) {
        if (!asked) {
            EXPECT_EQ(*views, layers);
            ++releases;
            return YkrStatusSuccess;
        }
        *count = 1;
        *views = layers;
        return kSdkFailure;
    });
    PDF::ViewArray views;
    EXPECT_EQ(PDF::Artwork3D(FakeHandle(2)).GetViews(views), kSdkFailure);
    EXPECT_EQ(views.size(), 0u);
    EXPECT_EQ(releases, 1);
}

void TextsThatComeWithAFailureAreFreed() {
    const auto list = Stub<YkrDrawingGetReferencesList>([](YkrHandle, std::uint32_t* count, char*** texts) {
        *count = 1;
        *texts = SdkArray({SdkText("a")});
        return kSdkFailure;
    });
    auto references = ArrayOf<UTF8StringArray>(UTF8String("mine"));
    EXPECT_EQ(Asm::PartDefinition().GetReferencesList(references), kSdkFailure);
    ASSERT_EQ(references.size(), 1u);
    // Both the caller's list and the SDK's have one entry, so the size could not tell them apart;
    // the text can.
    EXPECT_EQ(UTF8String(references[0]), UTF8String("mine"));
}

// A translation writes into the caller's array without emptying it first.
void ATranslationKeepsTheCallersPartsUnlessTheSdkWrote() {
    // Captured by reference, so that one stub serves both halves: first it fails without writing,
    // then it fails after writing a list.
    bool writes = false;
    const auto translate = Stub<YkrRepresentationItemTranslateToPkParts>(
        [&](YkrHandle, const YkrRWParamsTranslateToPkPartsData*, double, std::uint32_t* count, std::int32_t** tags) {
            if (writes) {
                *count = 1;
                *tags = SdkArray<std::int32_t>({8});
            }
            return kSdkFailure;
        });
    RW::ParamsTranslateToPkParts options;
    auto parts = ArrayOf<LongArray>(5, 6);
    EXPECT_EQ(options.Translate(Ri::RepresentationItem(), 0, parts), kSdkFailure);
    EXPECT_THAT(ValuesIn(parts), ElementsAre(5, 6));
    writes = true;
    EXPECT_EQ(options.Translate(Ri::RepresentationItem(), 0, parts), kSdkFailure);
    // The written list replaces the old one and is not appended to it: the result is 8, not 5, 6,
    // 8.
    EXPECT_THAT(ValuesIn(parts), ElementsAre(8));
}

// A cut empties its first result before the call, but only resizes the second one when the SDK gives no second list.
void ACutKeepsTheSecondHandlesThatItIsNotGiven() {
    const auto cut = Stub<YkrCutWithMultiPlanarSectionOnRepresentationItems>(
        [](auto, auto, auto, auto, std::uint32_t* count, YkrHandle** first, YkrHandle** /*second*/) {
            *count = 2;
            *first = SdkArray({FakeHandle(4), FakeHandle(5)});
            return kSdkFailure;
        });
    auto first = ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(FakeHandle(1)));
    auto second = ArrayOf<Ri::RepresentationItemArray>(Ri::RepresentationItem(FakeHandle(2)));
    EXPECT_EQ(Ri::RepresentationItem::CutWithMultiPlanarSections({}, {}, {}, first, second), kSdkFailure);
    EXPECT_THAT(HandlesIn(first), ElementsAre(FakeHandle(4), FakeHandle(5)));
    // The second array held one handle and the count is 2, so it grows by one empty item: handle 2
    // stays in front and a null handle follows.
    EXPECT_THAT(HandlesIn(second), ElementsAre(FakeHandle(2), nullptr));
}

// The one output that a failure replaces whatever the SDK wrote: the hidden lines of a model file take its list.
void HiddenLinesOfAModelFileTakeTheSdksList() {
    const auto lines = Stub<YkrComputeOrthoHLROnModelFile3>(
        [](YkrHandle, auto, auto, auto, std::uint32_t*, YkrHandle**) { return kSdkFailure; });
    HLR::RepresentationItemArray results;
    results.resize(2);
    // The stub sets neither count nor list, yet the two results must go. Compare the translation
    // above, where an untouched output keeps its contents.
    EXPECT_EQ(Asm::ModelFile(FakeHandle(9)).ComputeOrthoHLR(Mkp::View(), HLR::ViewPlane(), results), kSdkFailure);
    EXPECT_EQ(results.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FailedCall,
                         testing::Values(Case{"CurveConversion", CurveConversionKeepsWhatTheSdkWrote},
                                         Case{"SurfaceConversion", SurfaceConversionKeepsWhatTheSdkWrote},
                                         Case{"FileQueries", FileQueriesKeepWhatTheSdkWrote},
                                         Case{"Fetch", AFailedFetchKeepsTheEarlierContents},
                                         Case{"FailedGet", WhatAFailedGetWroteIsNotHandedBack},
                                         Case{"NothingWritten", AFailureThatWritesNothingLeavesTheCallersData},
                                         Case{"List", AListThatComesWithAFailureGoesBackOnce},
                                         Case{"Texts", TextsThatComeWithAFailureAreFreed},
                                         Case{"Translation", ATranslationKeepsTheCallersPartsUnlessTheSdkWrote},
                                         Case{"CutSecondList", ACutKeepsTheSecondHandlesThatItIsNotGiven},
                                         Case{"ModelFileHiddenLines", HiddenLinesOfAModelFileTakeTheSdksList}),
                         CaseName);

// Each object has fetched a member wrapper; the member then changes in the SDK, and an operation that drops that cache
// fails. The member, asked for again, shows what the SDK holds now.

void SetEditDropsTheMembers() {
    YkrHandle member = Seed(YkrRiRepresentationItemData{});
    Ri::Set set(Seed(YkrRiSetData{sizeof(YkrRiSetData), 1, &member}));
    // This read is what makes the set fetch the wrapper of its member. Without it there would be
    // no cache to drop, and the last check would prove nothing.
    EXPECT_EQ(set.GetRepItems()[0].GetCoordinateSystem().GetId(), nullptr);
    const YkrHandle placed = Seed(YkrRiCoordinateSystemData{});
    // Seeds new data under the same handle. The set still lists the same member, so a stale
    // wrapper would go on showing a null coordinate system.
    Seed(YkrRiRepresentationItemData{sizeof(YkrRiRepresentationItemData), nullptr, placed}, member);

    const auto edit = StubStatus<YkrRiSetEdit>(kSdkFailure);
    EXPECT_EQ(set.Edit(), kSdkFailure);
    EXPECT_EQ(set.GetRepItems()[0].GetCoordinateSystem().GetId(), placed);
}

void AttributeOperationsDropTheAttributes() {
    char title[] = "old";
    YkrHandle attribute = Seed(YkrMiscAttributeData{sizeof(YkrMiscAttributeData), 0, title});
    Root::Base base(Seed(YkrRootBaseData{sizeof(YkrRootBaseData), 1, &attribute}));
    EXPECT_EQ(base.GetAttributes()[0].GetTitle(), UTF8String("old"));
    char retitled[] = "new";
    Seed(YkrMiscAttributeData{sizeof(YkrMiscAttributeData), 0, retitled}, attribute);

    // The failing stub removes nothing, so the attribute is still in the list and can be read at
    // index 0 below. Its title tells a fresh wrapper, "new", from the cached one, "old".
    const auto remove = StubStatus<YkrRootBaseAttributeRemoveAll>(kSdkFailure);
    EXPECT_EQ(base.AttributeRemoveAll(), kSdkFailure);
    EXPECT_EQ(base.GetAttributes()[0].GetTitle(), UTF8String("new"));
}

// The entry point is a template parameter because each owner adds views through an SDK function of
// its own, and the stub has to replace the one that this Owner calls. Data must have ViewCount and
// Views.
template <class Owner, class Data, auto& AddViewEntryPoint> void AddViewDropsTheViews() {
    YkrHandle view = Seed(YkrMkpViewData{});
    Data data;
    data.ViewCount = 1;
    data.Views = &view;
    Owner owner(Seed(data));
    EXPECT_EQ(owner.GetViews()[0].GetIsDefaultView(), 0);
    YkrMkpViewData changed;
    changed.IsDefaultView = 1;
    Seed(changed, view);

    const auto add = StubStatus<AddViewEntryPoint>(kSdkFailure);
    // The view passed in comes from the same list that the call drops, so the case also covers an
    // argument that belongs to the cache.
    EXPECT_EQ(owner.AddView(owner.GetViews()[0]), kSdkFailure);
    EXPECT_EQ(owner.GetViews()[0].GetIsDefaultView(), 1);
}

void SetProductPrototypeDropsThePrototype() {
    YkrAsmProductOccurrenceData data;
    data.Prototype = Seed(YkrAsmProductOccurrenceData{});
    Asm::ProductOccurrence occurrence(Seed(data));
    EXPECT_EQ(occurrence.GetPrototype().GetBehaviour(), 0);
    YkrAsmProductOccurrenceData changed;
    changed.Behaviour = 3;
    Seed(changed, data.Prototype);

    const auto set = StubStatus<YkrAsmProductOccurrenceSetProductPrototype>(kSdkFailure);
    // Here too the argument is the cached member itself. Its behaviour was read as 0 above and
    // must be read as 3 after the failure.
    EXPECT_EQ(occurrence.SetProductPrototype(occurrence.GetPrototype()), kSdkFailure);
    EXPECT_EQ(occurrence.GetPrototype().GetBehaviour(), 3);
}

void PushesDropTheCoordinateSystem() {
    YkrMiscCascadedAttributesData data;
    data.CoordinateSystem = Seed(YkrRiCoordinateSystemData{});
    Misc::CascadedAttributes attributes(Seed(data));
    // Reads two levels down, through the coordinate system to its transformation, since the change
    // below is made in the data of the coordinate system and not in that of the attributes.
    EXPECT_EQ(attributes.GetCoordinateSystem().GetTransformation().GetId(), nullptr);
    const YkrHandle transformation = Seed(YkrMiscCartesianTransformationData{});
    Seed(YkrRiCoordinateSystemData{sizeof(YkrRiCoordinateSystemData), transformation}, data.CoordinateSystem);

    const auto push = StubStatus<YkrMiscCascadedAttributesPush>(kSdkFailure);
    EXPECT_EQ(attributes.Push(Root::BaseWithGraphics(SeedEntity()), Misc::CascadedAttributes()), kSdkFailure);
    EXPECT_EQ(attributes.GetCoordinateSystem().GetTransformation().GetId(), transformation);
}

INSTANTIATE_TEST_SUITE_P(
    Caches, FailedCall,
    testing::Values(
        Case{"SetEdit", SetEditDropsTheMembers}, Case{"AttributeOperations", AttributeOperationsDropTheAttributes},
        Case{"OccurrenceAddView",
             AddViewDropsTheViews<Asm::ProductOccurrence, YkrAsmProductOccurrenceData, YkrAsmProductOccurrenceAddView>},
        Case{"PartAddView",
             AddViewDropsTheViews<Asm::PartDefinition, YkrAsmPartDefinitionData, YkrAsmPartDefinitionAddView>},
        Case{"SetProductPrototype", SetProductPrototypeDropsThePrototype}, Case{"Push", PushesDropTheCoordinateSystem}),
    CaseName);

} // namespace
} // namespace Ykr::Test
