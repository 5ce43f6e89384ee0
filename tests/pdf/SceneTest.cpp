/*
 * Exercises the 3D side of the PDF wrappers: streams, artworks, views, annotations, animations,
 * filters and tables. Contract suites cover what the classes share, and the PdfScene tests put
 * stubs in place of single SDK functions to check which arguments arrive, who gives a list back
 * and what an object holds after a failure. Several SDK lists are returned by calling a function
 * again with a null first argument, and the stubs count or record those calls. The last test runs
 * the parts together in the order they depend on each other and compares a listing of the saved
 * document.
 */
#include "support/Allocations.h"
#include "support/Contract.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Ykr::Test {
namespace {

// The pairs read as the offset of a nested structure and the size it must be stamped with. In the
// artwork the section display starts at 88; its colours lie at 16 and 56 within it, as the value
// list below states, so they come out at 88 + 16 = 104 and 88 + 56 = 144. The three vectors of the
// view take 32 bytes each and start at 24, 56 and 88. A change to a structure's layout has to be
// followed here by hand.
INSTANTIATE_TEST_SUITE_P(
    PdfScene, EntityContract,
    testing::ValuesIn(std::vector{
        HandleOnlyClass<PDF::Stream3D>(),
        // The PMI colour, the section display and its two colours.
        WithNestedSizes(OwnedEntityClass<PDF::Artwork3D, YkrPDF3DArtworkData2, PDF::Document>(),
                        {{56, 32}, {88, 96}, {104, 32}, {144, 32}}),
        // The background colour stays 0 until one is set.
        WithNestedSizes(OwnedEntityClass<PDF::Annot3D, YkrPDF3DAnnotData, PDF::Document>(), {{24, 0}}),
        // Position, target and up, then the background colour.
        WithNestedSizes(OwnedEntityClass<PDF::View, YkrPDFViewData, PDF::Document>(),
                        {{24, 32}, {56, 32}, {88, 32}, {136, 0}}),
        WithConversions(
            OwnedEntityClass<PDF::ViewCarousel, YkrPDF3DViewCarouselData, PDF::Document>(),
            {ConversionOf<PDF::Field, PDF::ViewCarousel, &PDF::Field::ToViewCarousel>("Field::ToViewCarousel")}),
        HandleOnlyClass<PDF::ViewList>(),
        EntityClass<PDF::Animation, YkrPDFAnimationData>(Kind::CreateOnly),
        EntityClass<PDF::Anim::Motion, YkrPDFAnimMotionData2>(Kind::CreateOnly),
        EntityClass<PDF::Anim::KeyFrame, YkrPDFAnimKeyFrameData>(Kind::CreateOnly),
        EntityClass<PDF::TargetEntity, YkrPDFTargetEntityData>(Kind::CreateOnly),
        EntityClass<PDF::DataTable3DViews, YkrPDFTable3DViewsData>(Kind::LocalOnly),
        WithConversions(HandleOnlyClass<PDF::DataFilter>(),
                        {ConversionOf<PDF::Field, PDF::DataFilter, &PDF::Field::ToDataFilter>("Field::ToDataFilter")}),
        HandleOnlyClass<PDF::NodeScene>(),
    }),
    ClassName);

// The three nested structures of Camera lie 32 bytes apart, at 8, 40 and 72. DataRelationship has
// to be constructed on a document, so its entry supplies a lambda that builds one on a seeded
// handle.
INSTANTIATE_TEST_SUITE_P(
    PdfScene, ValueContract,
    testing::ValuesIn(std::vector{
        ValueClass<Stream3DPDF, YkrStream3DPDFData>(),
        WithNestedSizes(ValueClass<PDF::SectionDisplay, YkrPDFSectionDisplayData>(), {{16, 32}, {56, 32}}),
        ValueClass<PDF::SnapshotOptions, YkrPDFSnapshotOptionsData>(),
        ValueClass<PDF::Anim::Transformation, YkrPDFAnimTransformationData>(),
        WithNestedSizes(ValueClass<PDF::Anim::Appearance, YkrPDFAnimAppearanceData>(), {{8, 32}}),
        WithNestedSizes(ValueClass<PDF::Anim::Camera, YkrPDFAnimCameraData>(), {{8, 32}, {40, 32}, {72, 32}}),
        ValueClass<PDF::MapIndex, YkrPDFMapIndexData>(),
        WithZeroSizeField(ValueClass<PDF::ModelFileNodes, YkrPDFModelFileNodesData>()),
        WithZeroSizeField(ValueClass<PDF::Node, YkrPDFNodeData>()),
        WithZeroSizeField(ValueClass<PDF::NodeAttribute, YkrPDFNodeAttributeData>()),
        ValueClass<PDF::Bom::ElementInfo, YkrPDFBomElementInfoData>(),
        ValueClass<PDF::NodesReferences, YkrPDF3DNodesReferencesData>(),
        DescribeCase<PDF::DataRelationship, YkrPDFDataRelationshipData>(
            Kind::LocalOnly, []() -> void* { return new PDF::DataRelationship(PDF::Document(SeedEntity())); }),
    }),
    ClassName);

using PdfScene = SdkTest;

/// Takes back a list that a stub handed out, as the SDK would.
template <class Element, class Count> YkrStatus SceneTakeBack(Element** elements, Count count) {
    // The elements are released before the array that holds them. The exchange leaves null in the
    // caller's cell, so a second call for the same list skips the loop instead of releasing
    // elements twice. Count is a template parameter because the lists here are counted with signed
    // as well as unsigned integers.
    for (Count index = 0; *elements && index < count; ++index)
        DataRelease((*elements)[index]);
    Free(std::exchange(*elements, nullptr));
    return YkrStatusSuccess;
}

TEST_F(PdfScene, OperationsPassTheirArgumentsInOrder) {
    // Every fake handle has its own number, so the text of a call shows which object went where
    // even though the C functions take all of them as the same handle type.
    PDF::Page page(FakeHandle(1));
    const PDF::Annot3D annotation(FakeHandle(2));
    PDF::Artwork3D artwork(FakeHandle(3));
    const PDF::DataTable table(FakeHandle(4));
    const PDF::Rect position;
    const auto values = ArrayOf<LongArray>(7, 8);

    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsert3DAnnot>([&] { return page.Insert3DAnnot(annotation, position); }),
              "#1 #2 &");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageFieldSet3DAnnot>([&] { return page.FieldSet3DAnnot("f", annotation); }),
              "#1 f #2");
    // The page comes first and the annotation second, although the C function is named after the
    // annotation.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DAnnotSetActionJavascript>(
                  [&] { return page.AnnotSetActionJavascript(annotation, YkrPDFEEventActionType{5}, "go()"); }),
              "#1 #2 5 go()");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFPageInsert3DViewCarousel>(
                  [&] { return page.Insert3DViewCarousel(PDF::ViewCarousel(FakeHandle(5))); }),
              "#1 #5");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DArtworkAddView>([&] { return artwork.AddView(PDF::View(FakeHandle(6))); }),
              "#3 #6");
    // A null script and a negative number must pass through as they are: "#3 null -2".
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DArtworkEditAnimationJavascript>(
                  [&] { return artwork.EditAnimationJavascript(nullptr, -2); }),
              "#3 null -2");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DViewCarouselBindToTable>(
                  [&] { return PDF::ViewCarousel(FakeHandle(5)).BindToTable(PDF::DataTable3DViews(FakeHandle(4))); }),
              "#5 #4");
    // A default-constructed list has a null handle, shown as #0. The wrapper makes the call
    // regardless and leaves it to the SDK to refuse.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DViewListBindToTable>([&] { return PDF::ViewList().BindToTable(table); }),
              "#0 #4");
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DNodeSceneBindToTable>(
                  [&] { return PDF::NodeScene(FakeHandle(7)).BindToTable(table, -3); }),
              "#7 #4 -3");
    // One array argument becomes two in C, a count and a pointer: the values 7 and 8 arrive as "2
    // &", between the table and the text.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDataFilterWidgetBindToTable>(
                  [&] { return PDF::DataFilter(FakeHandle(8)).BindToTable(table, values, "x"); }),
              "#8 #4 2 & x");
    // There is no cell for a new handle in this call: a relationship is a value that is sent to
    // the SDK and does not become an entity.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDFDataRelationshipCreate>(
                  [&] { return PDF::DataRelationship(PDF::Document(FakeHandle(9))).Create(); }),
              "#9 &");
    // The factory returns a stream and not a status, so the lambda asks the stream for the status
    // it carries.
    EXPECT_EQ(ArgumentsSeenBy<YkrPDF3DStreamCreateFromFile>([&] {
                  return PDF::Stream3D::CreateFromFile(PDF::Document(FakeHandle(9)), "in.prc", -1).GetStatus();
              }),
              "#9 in.prc -1 &");
}

TEST_F(PdfScene, StreamsFromAModelFileGetTheParametersAndFillTheCallersCells) {
    PDF::Document document(FakeHandle(9));
    const Asm::ModelFile model(FakeHandle(4));
    const RW::ParamsExportU3D u3d;
    const RW::ParamsExportPrc prc;
    const auto asU3D = Stub<YkrPDF3DStreamCreateFromModelFileAsU3D>(
        [&](YkrHandle owner, YkrHandle modelFile, const YkrRWParamsExportU3DData* params, YkrHandle* created) {
            EXPECT_THAT(std::vector({owner, modelFile}), testing::ElementsAre(document.GetId(), model.GetId()));
            // Equal addresses mean that the structure inside the caller's parameter object is
            // passed directly, without a copy.
            EXPECT_EQ(params, &Peek<YkrRWParamsExportU3DData>(u3d));
            *created = FakeHandle(20);
            return YkrStatusSuccess;
        });
    // The PRC variant has one more cell, for the write helper. The stub fills it with another
    // handle than the stream's, 22 against 21, so mixing up the two cells would show.
    const auto asPrc = Stub<YkrPDF3DStreamCreateFromModelFileAsPRC>([&](YkrHandle owner, YkrHandle modelFile,
                                                                        const YkrRWParamsExportPrcData* params,
                                                                        YkrHandle* created, YkrHandle* helper) {
        EXPECT_THAT(std::vector({owner, modelFile}), testing::ElementsAre(document.GetId(), model.GetId()));
        EXPECT_EQ(params, &Peek<YkrRWParamsExportPrcData>(prc));
        *created = FakeHandle(21);
        *helper = FakeHandle(22);
        return YkrStatusSuccess;
    });
    // The static factory returns a new stream, while the document's method fills the one it is
    // given and returns the status. Both end in the same SDK function, hence two U3D calls and one
    // PRC call, three in all.
    EXPECT_EQ(PDF::Stream3D::CreateFromModelFileAsU3D(document, model, u3d).GetId(), FakeHandle(20));
    PDF::Stream3D stream;
    EXPECT_EQ(document.StreamCreateFromModelFileAsU3D(model, u3d, stream), YkrStatusSuccess);
    EXPECT_EQ(stream.GetId(), FakeHandle(20));
    RW::ParamsPrcWriteHelper helper;
    EXPECT_EQ(PDF::Stream3D::CreateFromModelFileAsPrc(document, model, prc, helper).GetId(), FakeHandle(21));
    EXPECT_EQ(helper.GetId(), FakeHandle(22));
    EXPECT_EQ(asU3D.Calls() + asPrc.Calls(), 3);
}

TEST_F(PdfScene, QueriesWriteIntoTheCallersValuesAndWrappers) {
    // The stub writes results and still returns a failure. The wrapper must hand on both: the
    // radius of 2 and the centre (0, 5, 0) reach the caller together with the status. Setting Y
    // alone shows that the coordinates are not shifted or swapped.
    const auto sphere =
        Stub<YkrPDF3DArtworkGetBoundingSphere>([](YkrHandle artwork, double* radius, YkrVector3dData* center) {
            EXPECT_EQ(artwork, FakeHandle(3));
            *radius = 2;
            center->Y = 5;
            return kSdkFailure;
        });
    double radius = 0;
    Vector3d center;
    EXPECT_EQ(PDF::Artwork3D(FakeHandle(3)).GetBoundingSphere(radius, center), kSdkFailure);
    EXPECT_EQ(radius, 2);
    EXPECT_THAT(CoordinatesOf(center), testing::ElementsAre(0, 5, 0));

    PDF::SnapshotOptions options;
    options.SetWidth(640);
    UTF8String path("shot.png");
    // The options are checked by address and the path by content, since the wrapper may hand over
    // its text from another buffer.
    const auto snapshot = Stub<YkrPDFMakeSnapshotFromModelFile>(
        [&](YkrHandle modelFile, const YkrPDFSnapshotOptionsData* data, const char* file) {
            EXPECT_EQ(modelFile, FakeHandle(4));
            EXPECT_EQ(data, &Peek<YkrPDFSnapshotOptionsData>(options));
            EXPECT_STREQ(file, "shot.png");
            return kSdkFailure;
        });
    EXPECT_EQ(options.MakeSnapshotFromModelFile(Asm::ModelFile(FakeHandle(4)), path), kSdkFailure);
    EXPECT_EQ(snapshot.Calls(), 1);

    // The SDK writes straight into the caller's cell; the wrapper registers nothing and keeps its status.
    const auto list = Stub<YkrPDF3DAnnotGet3DViewList>([](YkrHandle annotation, YkrHandle* cell) {
        EXPECT_EQ(annotation, FakeHandle(2));
        *cell = FakeHandle(30);
        return kSdkFailure;
    });
    const auto filter =
        Stub<YkrPDFPageGetDataFilterFromDropDownListField>([](YkrHandle page, const char* name, YkrHandle* cell) {
            EXPECT_EQ(page, FakeHandle(1));
            EXPECT_STREQ(name, "choice");
            *cell = FakeHandle(31);
            return kSdkFailure;
        });
    PDF::Annot3D annotation(FakeHandle(2));
    PDF::ViewList views;
    EXPECT_EQ(annotation.Get3DViewList(views), kSdkFailure);
    PDF::DataFilter found;
    EXPECT_EQ(PDF::Page(FakeHandle(1)).GetDataFilterFromDropDownListField("choice", found), kSdkFailure);
    // The list needs its element type spelled out, because the two pointers have different class
    // types and share the base AbstractEntity. The failure was returned by the calls and must not
    // show up in the objects.
    for (const AbstractEntity* const written : std::initializer_list<const AbstractEntity*>{&views, &found}) {
        EXPECT_FALSE(written->HasOwnership());
        EXPECT_EQ(written->GetStatus(), YkrStatusSuccess);
    }
    EXPECT_EQ(views.GetId(), FakeHandle(30));
    EXPECT_EQ(found.GetId(), FakeHandle(31));
}

TEST_F(PdfScene, AFieldBecomesACarouselOrAFilterOnItsOwnHandle) {
    const PDF::Field field(Seed(YkrPDFFieldData{}));
    PDF::ViewCarousel carousel = field.ToViewCarousel();
    EXPECT_EQ(carousel.GetId(), field.GetId());
    // The converted object shares the field's handle without owning it, so its destruction leaves
    // the field usable.
    EXPECT_FALSE(carousel.HasOwnership());
    EXPECT_EQ(carousel.GetButtonsNames().size(), 0U);
    // The two conversions part ways at Commit. The carousel has a structure to send and gets an
    // invalid-handle status for this handle; the filter is a handle-only class, and its Commit
    // succeeds.
    EXPECT_EQ(carousel.Commit(), YkrStatusInvalidHandle);
    PDF::DataFilter filter = field.ToDataFilter();
    EXPECT_EQ(filter.GetId(), field.GetId());
    EXPECT_FALSE(filter.HasOwnership());
    EXPECT_EQ(filter.Commit(), YkrStatusSuccess);
}

TEST_F(PdfScene, ACopyOfADocumentBoundObjectCommitsInTheSameDocument) {
    const PDF::Document document(FakeHandle(9)), other(FakeHandle(10));
    PDF::View view(document);
    PDF::View copy(view);
    PDF::View assigned(other);
    assigned = view;
    PDF::DataRelationship relationship(document);
    const PDF::DataRelationship copiedRelationship(relationship);
    std::vector<YkrHandle> owners;
    // Recording the owner is all that matters here. The failure status without a new handle keeps
    // the fake documents away from the real create function.
    const auto create = Stub<YkrPDFViewCreate>([&](YkrHandle owner, const YkrPDFViewData*, YkrHandle*) {
        owners.push_back(owner);
        return kSdkFailure;
    });
    const auto relate = Stub<YkrPDFDataRelationshipCreate>([&](YkrHandle owner, const YkrPDFDataRelationshipData*) {
        owners.push_back(owner);
        return kSdkFailure;
    });
    copy.Commit();
    assigned.Commit();
    copiedRelationship.Create();
    relationship.Create();
    // In call order: the copy commits to 9 like its source, the assigned view stays with its own
    // document 10, and the copied and the original relationship both go to 9. Assignment moves
    // content, never the binding to a document.
    EXPECT_THAT(owners, testing::ElementsAre(document.GetId(), other.GetId(), document.GetId(), document.GetId()));
}

TEST_F(PdfScene, AStreamCarriesTheStatusOfItsCreationAndTheDocumentKeepsTheOldOneOnFailure) {
    const PDF::Document document(FakeHandle(9));
    YkrStatus status = kSdkFailure;
    // The status is captured by reference so that the test can switch from failure to success
    // later. The stub fills the cell in both cases, which makes it visible whether a wrapper uses
    // the cell after a failure.
    const auto create = Stub<YkrPDF3DStreamCreateFromFile>([&](YkrHandle, const char*, int, YkrHandle* created) {
        *created = FakeHandle(20);
        return status;
    });
    // The static factory has no other way to report, so the stream carries the failure together
    // with handle 20. Code that tests the id alone would take this stream for a good one; its
    // conversion to bool gives false.
    const PDF::Stream3D failed = PDF::Stream3D::CreateFromFile(document, "x", 0);
    EXPECT_EQ(failed.GetStatus(), kSdkFailure);
    EXPECT_EQ(failed.GetId(), FakeHandle(20));
    EXPECT_FALSE(failed);

    // Through the document the status is returned, and a failure leaves the given stream
    // untouched: it still has 21 although the stub wrote 20. After the successful call it has 20.
    PDF::Stream3D kept(FakeHandle(21));
    PDF::Document open(FakeHandle(9));
    EXPECT_EQ(open.StreamCreateFromFile("x", 0, kept), kSdkFailure);
    EXPECT_EQ(kept.GetId(), FakeHandle(21));
    status = YkrStatusSuccess;
    EXPECT_EQ(open.StreamCreateFromFile("x", 0, kept), YkrStatusSuccess);
    EXPECT_EQ(kept.GetId(), FakeHandle(20));
    EXPECT_TRUE(kept);
}

TEST_F(PdfScene, ListedStreamsAreBinaryGoBackOnceEachAndSurviveAsCopies) {
    // The zero in second place is the point of this data: anything that handled the stream as text
    // would stop after one of the four bytes.
    const char bytes[] = {'P', 0, 'R', 'C'};
    int released = 0;
    const auto list = [&](const char* path, YkrStream3DPDFData** streams, std::int32_t* count) {
        // A null path means that the list comes back. Both stubs share this lambda, so the counter
        // covers the lists of either entry point.
        if (!path) {
            ++released;
            EXPECT_EQ(*count, 1);
            SceneTakeBack(streams, *count);
            return YkrStatusSuccess;
        }
        *streams = SdkArray({YkrStream3DPDFData{}});
        (*streams)->Length = sizeof bytes;
        (*streams)->Stream = SdkArray({bytes[0], bytes[1], bytes[2], bytes[3]});
        (*streams)->Identifier = 7;
        *count = 1;
        return YkrStatusSuccess;
    };
    const auto first = Stub<YkrGet3DPDFStreams>(list);
    std::vector<std::string> second;
    // The second entry point takes an extra number. It records path and number of every call, to
    // show what is passed when its list is released.
    const auto withValue = Stub<YkrPDFGetStreams>(
        [&](const char* path, std::uint32_t value, YkrStream3DPDFData** streams, std::int32_t* count) {
            second.push_back((path ? path : "null") + std::string(" ") + std::to_string(value));
            return list(path, streams, count);
        });

    // Held by pointer so that the array can be destroyed in the middle of the test and the counter
    // read afterwards.
    auto streams = std::make_unique<Stream3DPDFArray>();
    ASSERT_EQ(Stream3DPDF::GetStreams("a.pdf", *streams), YkrStatusSuccess);
    // Filling the array again first has to return the list it already holds, so the counter is 1
    // after the second call.
    EXPECT_EQ(Stream3DPDF::GetStreams("a.pdf", *streams), YkrStatusSuccess);
    EXPECT_EQ(released, 1);
    // This copy is made from the second list, which is returned one statement later. What is read
    // from it at the end must therefore be its own memory.
    const Stream3DPDF copy = (*streams)[0];
    ASSERT_EQ(Stream3DPDF::GetStreams("b.pdf", 3, *streams), YkrStatusSuccess);
    streams.reset();
    // Three lists were fetched and three went back: the first on the second call, the second when
    // b.pdf was read, the third with the array. The last one is returned through the function that
    // made it, with a null path and 0, not with the 3 it was fetched with.
    EXPECT_EQ(released, 3);
    EXPECT_THAT(second, testing::ElementsAre("b.pdf 3", "null 0"));
    ASSERT_EQ(copy.GetStream().size(), sizeof bytes);
    EXPECT_EQ(std::memcmp(copy.GetStream().GetArray(), bytes, sizeof bytes), 0);
    EXPECT_EQ(copy.GetIdentifier(), 7U);
}

TEST_F(PdfScene, TheViewsOfAnArtworkGoBackOnceThroughANullArtwork) {
    std::vector<YkrHandle> artworks;
    const auto list = Stub<YkrPDF3DArtworkGetViews>([&](YkrHandle artwork, std::uint32_t* count, YkrHandle** views) {
        artworks.push_back(artwork);
        // A null artwork asks for the release of the list in the cell; any other handle asks for a
        // new list.
        if (!artwork)
            return SceneTakeBack(views, *count);
        *views = SdkArray({FakeHandle(5), FakeHandle(6)});
        *count = 2;
        return YkrStatusSuccess;
    });
    const PDF::Artwork3D artwork(FakeHandle(3));
    {
        // The block ends the life of the array, whose destructor makes the second call. The views
        // themselves are not owned, so returning the list does not release them one by one.
        PDF::ViewArray views;
        ASSERT_EQ(artwork.GetViews(views), YkrStatusSuccess);
        EXPECT_THAT(HandlesIn(views), testing::ElementsAre(FakeHandle(5), FakeHandle(6)));
        EXPECT_FALSE(views[0].HasOwnership());
    }
    EXPECT_THAT(artworks, testing::ElementsAre(FakeHandle(3), nullptr));
}

TEST_F(PdfScene, AViewAsksTheSdkForItsExternalNameOnlyWithAHandle) {
    // The text lives on the stack of the test. A wrapper that took it over and freed it would
    // corrupt memory, so the name has to be treated as borrowed.
    char lent[] = "lent";
    const auto ask = Stub<YkrPDFViewGetExternalName>([&](YkrHandle, char** name) {
        *name = lent;
        return YkrStatusSuccess;
    });
    // A view on an empty document has no handle of its own. There is nothing to ask the SDK about,
    // so the name set locally is the answer and the stub is not called.
    PDF::View view{PDF::Document()};
    view.SetExternalName("local");
    EXPECT_EQ(view.GetExternalName(), "local");
    EXPECT_EQ(ask.Calls(), 0);
    PDF::View committed(FakeHandle(6));
    committed.SetExternalName("local");
    // With a handle, the non-const getter asks the SDK and returns its name. The const one read
    // right after still gives the local name, so asking did not overwrite what was stored. Adding
    // or removing const at a call site changes the result.
    EXPECT_EQ(committed.GetExternalName(), "lent");
    EXPECT_EQ(std::as_const(committed).GetExternalName(), "local");
}

TEST_F(PdfScene, ATableOfViewsKeepsTheSdksStatusAndACopyKeepsEverything) {
    const PDF::Document document(FakeHandle(9));
    const PDF::Artwork3D artwork(FakeHandle(3));
    const Asm::ModelFile model(FakeHandle(4));
    const auto create = StubStatus<YkrPDFDataTable3DViewsCreate>(kSdkFailure);
    // The constructor makes the create call itself, so its failure can be seen just in the status
    // and in the conversion to bool.
    const PDF::DataTable3DViews failed(document, artwork, model, 1);
    EXPECT_EQ(failed.GetStatus(), kSdkFailure);
    EXPECT_FALSE(failed);

    PDF::DataTable3DViews description;
    // The size comes first, because the setters below address an existing entry. With a size of 2
    // the entries are 0 and 1, and reading label 2 throws std::out_of_range.
    description.SetViewSize(2);
    description.SetViewIndex(1, 4);
    description.SetViewLabel(1, "Side");
    description.SetViewImage(1, PDF::Image(FakeHandle(11)));
    PDF::DataTable table{PDF::Document()};
    table.SetSize(1, 1);
    table.Text(0, 0) = "cell";
    description.SetTable(table);
    EXPECT_THROW(description.GetViewLabel(2), std::out_of_range);

    // Everything is compared on the copy: size, labels, indexes, images and the table. Entry 0 was
    // never set, and its label must be an empty text, not null.
    const PDF::DataTable3DViews copy(description);
    ASSERT_EQ(copy.GetViewSize(), 2U);
    EXPECT_FALSE(copy.GetViewLabel(0).is_null());
    EXPECT_EQ(copy.GetViewLabel(0), "");
    EXPECT_EQ(copy.GetViewLabel(1), "Side");
    EXPECT_EQ(copy.GetViewIndex(1), 4);
    EXPECT_EQ(copy.GetViewImage(1).GetId(), FakeHandle(11));
    EXPECT_STREQ(copy.GetTable().Text(0, 0).c_str(), "cell");

    // A null label is accepted and reads back as an empty text.
    description.SetViewLabel(1, nullptr);
    EXPECT_EQ(description.GetViewLabel(1), "");
    // Another count resets every entry, the first one too.
    description.SetViewIndex(0, 3);
    description.SetViewLabel(0, "Front");
    description.SetViewImage(0, PDF::Image(FakeHandle(12)));
    // The second callable checks the state after a failed allocation: the indexes 3 and 4 are
    // still there. SetViewSize must therefore obtain all the memory it needs before it changes any
    // entry.
    FailEachAllocation([&] { description.SetViewSize(1); },
                       [&] {
                           EXPECT_EQ(description.GetViewIndex(0), 3);
                           EXPECT_EQ(description.GetViewIndex(1), 4);
                       });
    // Shrinking from 2 to 1 does not keep the first entry: index 3, label and image 12 are gone.
    // The table set earlier is no entry and stays.
    ASSERT_EQ(description.GetViewSize(), 1U);
    EXPECT_EQ(description.GetViewIndex(0), 0);
    EXPECT_EQ(description.GetViewLabel(0), "");
    EXPECT_EQ(description.GetViewImage(0).GetId(), nullptr);
    EXPECT_STREQ(description.GetTable().Text(0, 0).c_str(), "cell");
}

TEST_F(PdfScene, TheNodesOfAModelFileAreAdoptedFromTheSdk) {
    bool hasList = true;
    const auto nodes = Stub<YkrPDFGetModelFileNodes>([&](YkrHandle, YkrHandle, YkrPDFModelFileNodesData** list) {
        // The lambda can report a failure without touching the cell, which is the case tested at
        // the end with hasList set to false.
        if (!hasList)
            return kSdkFailure;
        *list = SdkArray({YkrPDFModelFileNodesData{}});
        (*list)->NodeCount = 1;
        (*list)->Nodes = SdkArray({SdkArray({YkrPDFNodeData{}})});
        (*list)->Nodes[0]->Name = SdkText("Box");
        return YkrStatusSuccess;
    });
    const Asm::ModelFile model(FakeHandle(4));
    const RW::ParamsPrcWriteHelper helper(FakeHandle(5));
    // The constructor fetches the list. When the fetch fails it does not throw; the object just
    // has no nodes, so an empty result can also mean a failure.
    const PDF::ModelFileNodes found(model, helper);
    ASSERT_EQ(found.GetNodes().size(), 1);
    EXPECT_EQ(found.GetNodes()[0].GetName(), "Box");
    hasList = false;
    EXPECT_EQ(PDF::ModelFileNodes(model, helper).GetNodes().size(), 0);
}

TEST_F(PdfScene, TargetsFoundByNameAreCopiedAndTheSdksListsFreed) {
    // Static storage that no allocator handed out: a free of these rows would be an error that the
    // sanitizers or the runtime can report.
    static YkrHandle neverHandedOut[2];
    YkrStatus status = YkrStatusSuccess;
    const auto find =
        Stub<YkrPDFGetEntitiesFromName>([&](YkrHandle, std::uint32_t count, const char* const* names,
                                            const std::int32_t* indexes, YkrHandle*** handles, std::uint32_t** counts) {
            EXPECT_EQ(count, 3U);
            EXPECT_STREQ(names[2], "c");
            EXPECT_EQ(indexes[2], 9);
            const std::uint32_t lengths[] = {2, 0, 1};
            *counts = static_cast<std::uint32_t*>(std::malloc(sizeof lengths));
            std::memcpy(*counts, lengths, sizeof lengths);
            *handles = static_cast<YkrHandle**>(std::malloc(3 * sizeof(YkrHandle*)));
            for (std::uint32_t name = 0; name < 3; ++name) {
                // A failed search promises nothing about the rows: here they are not the system's to free.
                YkrHandle* const row = status == YkrStatusSuccess
                                           ? static_cast<YkrHandle*>(std::malloc(2 * sizeof(YkrHandle)))
                                           : neverHandedOut;
                // Every row holds two handles, whatever its count says. Name 0 gives 1 and 2, name
                // 1 gives 11 and 12 with a count of 0, and name 2 gives 21 and 22 with a count of
                // 1. The results must follow the counts, so 11, 12 and 22 may not appear below.
                row[0] = FakeHandle(10 * name + 1);
                row[1] = FakeHandle(10 * name + 2);
                (*handles)[name] = row;
            }
            return status;
        });
    const Asm::ModelFile model(FakeHandle(4));
    const auto names = ArrayOf<UTF8StringArray>("a", "b", "c");
    const auto indexes = ArrayOf<LongArray>(0, 0, 9);
    // The sanitizers see a row that a failed allocation leaves behind.
    PDF::TargetEntitiesArray found;
    // The search runs repeatedly with a failing allocation, and the assignment of the run that
    // gets through leaves its result in found for the checks after it.
    FailEachAllocation([&] { found = PDF::Anim::Motion::GetEntitiesFromName(model, names, indexes); });
    EXPECT_EQ(found.GetStatus(), YkrStatusSuccess);
    ASSERT_EQ(found.GetNumberOfTargetArrays(), 3U);
    EXPECT_THAT(HandlesIn(found.GetTargets(0)), testing::ElementsAre(FakeHandle(1), FakeHandle(2)));
    EXPECT_EQ(found.GetTargets(1).size(), 0U);
    EXPECT_THAT(HandlesIn(found.GetTargets(2)), testing::ElementsAre(FakeHandle(21)));
    // The targets are entities of the model; the list just refers to them, and so it must not
    // release them.
    EXPECT_FALSE(found.GetTargets(0)[0].HasOwnership());

    status = kSdkFailure;
    // After a failed search the status is kept and the result has no arrays at all, not three
    // empty ones. The counts that the stub wrote are ignored.
    const PDF::TargetEntitiesArray none = PDF::Anim::Motion::GetEntitiesFromName(model, names, indexes);
    EXPECT_EQ(none.GetStatus(), kSdkFailure);
    EXPECT_EQ(none.GetNumberOfTargetArrays(), 0U);
}

TEST_F(PdfScene, TheBillOfMaterialsGoesBackOnceAlsoAfterAFailure) {
    std::vector<std::string> released;
    YkrStatus status = kSdkFailure;
    const auto get =
        Stub<YkrPDFGetBOMInfo>([&](YkrHandle, YkrHandle, int flag, std::int32_t* count,
                                   YkrPDFBomElementInfoData** elements, YkrPDF3DNodesReferencesData** references) {
            // The stub fills both lists before it returns the status, also when that is a failure.
            // The caller therefore has something to read and to give back even after a failed
            // call.
            EXPECT_EQ(flag, -1);
            *count = 1;
            *elements = SdkArray({YkrPDFBomElementInfoData{}});
            (*elements)->Name = SdkText("Row");
            *references = SdkArray({YkrPDF3DNodesReferencesData{}});
            return status;
        });
    YkrStatus elementStatus = kSdkFailure;
    const auto freeElements =
        Stub<YkrPDFFreeBOMInfoElementInfo>([&](std::int32_t count, YkrPDFBomElementInfoData** elements) {
            released.push_back("rows " + std::to_string(count));
            // On a failure the stub leaves the list alone and the wrapper must keep it, because
            // nobody else has released it. The second release function works the same way with its
            // own status.
            return elementStatus == YkrStatusSuccess ? SceneTakeBack(elements, count) : elementStatus;
        });
    YkrStatus referenceStatus = YkrStatusSuccess;
    const auto freeReferences =
        Stub<YkrPDFFreeBOMInfoNodesReferences>([&](std::int32_t count, YkrPDF3DNodesReferencesData** references) {
            released.push_back("references " + std::to_string(count));
            return referenceStatus == YkrStatusSuccess ? SceneTakeBack(references, count) : referenceStatus;
        });
    const Asm::ModelFile model(FakeHandle(4));
    const RW::ParamsPrcWriteHelper helper(FakeHandle(5));
    {
        PDF::Bom::ElementInfoArray elements;
        PDF::NodesReferencesArray references;
        EXPECT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(model, helper, -1, elements, references), kSdkFailure);
        ASSERT_EQ(elements.size(), 1);
        EXPECT_EQ(elements[0].GetName(), "Row");
        // The rows are released first. When that fails, the references are not attempted and both
        // arrays keep what they have.
        EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(elements, references), kSdkFailure);
        EXPECT_EQ(elements.size(), 1);
        elementStatus = YkrStatusSuccess;
        status = YkrStatusSuccess;
        // Fetching into arrays that still hold lists returns the old lists first, which adds one
        // entry for the rows and one for the references to the record.
        EXPECT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(model, helper, -1, elements, references), YkrStatusSuccess);
        EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(elements, references), YkrStatusSuccess);
        EXPECT_EQ(elements.size(), 0);
        EXPECT_EQ(references.size(), 0);
        EXPECT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(model, helper, -1, elements, references), YkrStatusSuccess);
        referenceStatus = kSdkFailure; // The rows go back; the references keep their list and their releaser.
        EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(elements, references), kSdkFailure);
        EXPECT_EQ(elements.size(), 0);
        ASSERT_EQ(references.size(), 1);
        EXPECT_EQ(std::as_const(references)[0].GetUUIDsForNodes().size(), 0U);
        // Back to success before the block ends, so that the destructor of the references can
        // really return the list that was refused.
        referenceStatus = YkrStatusSuccess;
    }
    // Traced in order: the refused release of the rows; rows and references when the lists are
    // fetched again; both from the successful release; both from the third, where the references
    // are refused; and last the references alone, from the destructor. The order within a pair is
    // fixed as well.
    EXPECT_THAT(released, testing::ElementsAre("rows 1", "rows 1", "references 1", "rows 1", "references 1", "rows 1",
                                               "references 1", "references 1"));
}

TEST_F(PdfScene, UpdatingADocumentPassesStructuresAndTheCellOfTheHelper) {
    PDF::Document document(FakeHandle(9));
    const Asm::ModelFile model(FakeHandle(4));
    const RW::ParamsExportPrc params;
    const RW::ParamsPrcWriteHelper helper(FakeHandle(5));
    PDF::Artwork3D artwork(document);
    artwork.SetJavaScriptFileName("a.js");
    PDF::Annot3D annotation(document);
    annotation.SetName("annotation");
    PDF::View view(document);
    view.SetInternalName("view");
    // The stub's parameters are named by their position, and the values passed differ so that a
    // shift by one would show. The structures are examined inside the stub, where they are sure to
    // be alive.
    const auto update = Stub<YkrPDFDocumentUpdateData>(
        [&](YkrHandle owner, const char* firstText, int firstNumber, int secondNumber, YkrHandle modelFile,
            const YkrRWParamsExportPrcData* exported, YkrHandle* helperCell, const YkrPDF3DArtworkData2* artworkData,
            const YkrPDF3DAnnotData* annotationData, int flag, const YkrPDFViewData* viewData, const char* secondText,
            const char* thirdText) {
            EXPECT_EQ(owner, document.GetId());
            EXPECT_STREQ(firstText, "1");
            EXPECT_THAT(std::vector({firstNumber, secondNumber, flag}), testing::ElementsAre(2, 3, -1));
            EXPECT_EQ(modelFile, model.GetId());
            EXPECT_EQ(exported->StructSize, sizeof(YkrRWParamsExportPrcData));
            // The helper goes in as a pointer to a cell. That cell has to contain the helper's
            // handle on entry, since the SDK function takes a pointer here and not the handle
            // itself.
            EXPECT_EQ(*helperCell, helper.GetId());
            EXPECT_STREQ(artworkData->JavaScriptFileName, "a.js");
            EXPECT_STREQ(annotationData->Name, "annotation");
            EXPECT_STREQ(viewData->InternalName, "view");
            // The null text stays null, while its neighbour arrives as "5"; the two optional texts
            // must not be swapped or made empty.
            EXPECT_EQ(secondText, nullptr);
            EXPECT_STREQ(thirdText, "5");
            return kSdkFailure;
        });
    EXPECT_EQ(document.UpdateData("1", 2, 3, model, params, helper, artwork, annotation, -1, view, nullptr, "5"),
              kSdkFailure);
}

TEST_F(PdfScene, MapIndexesAreCheckedWithTheirOwnMessage) {
    PDF::DataRelationship relationship{PDF::Document()};
    // No entries exist yet, so even index 0 is out of range: SetMapIndexes does not grow the
    // array. After the resize to 3 the last valid index is 2, and a negative index is rejected
    // like one that is too large.
    EXPECT_EQ(OutOfRangeMessage([&] { relationship.SetMapIndexes(0, 1, 2); }), "out of range");
    relationship.GetMapIndex().resize(3);
    EXPECT_EQ(relationship.SetMapIndexes(2, 4, 5), 0);
    EXPECT_EQ(OutOfRangeMessage([&] { relationship.SetMapIndexes(-1, 0, 0); }), "out of range");
    EXPECT_EQ(relationship.GetMapIndex()[2].GetIndexes()[1], 5);
    // Entry 1 was never set, yet its size is stamped: 4 bytes for the size and two integers of 4
    // bytes make 12. The resize must do this for every entry it creates.
    EXPECT_EQ(Peek<YkrPDFDataRelationshipData>(relationship).MapIndexes[1].StructSize, 12);
}

TEST_F(PdfScene, AMoveBetweenAMapIndexAndAnElementSwapsThePairs) {
    PDF::DataRelationship relationship{PDF::Document()};
    relationship.GetMapIndex().resize(1);
    relationship.SetMapIndexes(0, 1, 2);
    const int pair[] = {3, 4};
    PDF::MapIndex owned;
    owned.SetIndexes(pair);
    const auto pairOf = [](const PDF::MapIndex& index) {
        return std::pair(index.GetIndexes()[0], index.GetIndexes()[1]);
    };

    // Move assignment exchanges the pairs instead of emptying the source. The element gets (3, 4)
    // and the owned object holds (1, 2), the element's former pair. A moved-from index thus still
    // has values, which callers should not mistake for zeros.
    relationship.GetMapIndex()[0] = std::move(owned);
    EXPECT_EQ(pairOf(relationship.GetMapIndex()[0]), std::pair(3, 4));
    EXPECT_EQ(pairOf(owned), std::pair(1, 2));
    // The same in the other direction, from the element into the object that stands alone; the
    // pairs change places once more.
    owned = std::move(relationship.GetMapIndex()[0]);
    EXPECT_EQ(pairOf(owned), std::pair(3, 4));
    EXPECT_EQ(pairOf(relationship.GetMapIndex()[0]), std::pair(1, 2));
    // The size field belongs to the place and is not part of the exchange, so the element keeps
    // its 12.
    EXPECT_EQ(Peek<YkrPDFDataRelationshipData>(relationship).MapIndexes[0].StructSize, 12);
}

TEST_F(PdfScene, AKeyFrameHasOnlyThePartsThatWereSet) {
    // Zero, not the identity.
    const double zeros[16] = {};
    EXPECT_EQ(std::memcmp(Peek<YkrPDFAnimTransformationData>(PDF::Anim::Transformation()).Matrix, zeros, sizeof zeros),
              0);
    PDF::Anim::KeyFrame frame;
    // A camera that was never set throws YkrStatusAbsent; reading does not create one.
    EXPECT_EQ(ThrownStatus([&] { frame.GetCameraData(); }), YkrStatusAbsent);
    PDF::Anim::Camera camera;
    camera.GetPosition().SetX(1);
    // The frame stores a copy of the camera. The zoom is set afterwards through the frame's own
    // part, and both values end up in the same structure: position 1 from the source and zoom 2
    // from the later change.
    frame.SetCameraData(camera);
    frame.GetCameraData().SetZoom(2);
    EXPECT_EQ(Peek<YkrPDFAnimKeyFrameData>(frame).CameraData->Position.X, 1);
    EXPECT_EQ(Peek<YkrPDFAnimKeyFrameData>(frame).CameraData->Zoom, 2);
    // The up vector was never touched, but the nested structures of the camera must be stamped
    // with their size, 32, for the SDK to accept them.
    EXPECT_EQ(Peek<YkrPDFAnimKeyFrameData>(frame).CameraData->Up.StructSize, 32);

    PDF::Anim::KeyFrame other;
    other.SetTransformationData(PDF::Anim::Transformation());
    // Assignment replaces the set of parts and does not merge it: the target loses its
    // transformation because the source has none, and it gains the camera.
    other = frame;
    EXPECT_FALSE(other.HasTransformationData());
    EXPECT_EQ(other.GetCameraData().GetZoom(), 2);
}

TEST_F(PdfScene, ButtonNamesAreStoredAsStructureCopiesStoreTexts) {
    PDF::ViewCarousel carousel(FakeHandle(5));
    // The reference is taken before the names are set and checked at the end. SetButtonNames has
    // to update this same array object, or references held by callers would go stale.
    const UTF8StringArray& names = carousel.GetButtonsNames();
    UTF8StringArray given = ArrayOf<UTF8StringArray>(UTF8String("Front"));
    given.resize(2); // An empty text, not null.
    ASSERT_STREQ(given[1].c_str(), "");
    carousel.SetButtonNames(given);
    const YkrPDF3DViewCarouselData& data = Peek<YkrPDF3DViewCarouselData>(carousel);
    ASSERT_EQ(data.ButtonCount, 2U);
    EXPECT_STREQ(data.ButtonsNames[0], "Front");
    // The empty text of the second button becomes a null pointer in the structure, while the count
    // stays 2. Code that reads the structure has to expect null among the names.
    EXPECT_EQ(data.ButtonsNames[1], nullptr);
    EXPECT_EQ(names.size(), 2U);
}

TEST_F(PdfScene, MovingIntoAKeyFrameSwapsItsMatrixAndCopiesItsAppearance) {
    PDF::Anim::KeyFrame frame;
    PDF::Anim::Transformation framed;
    framed.GetMatrix()[0] = 2;
    frame.SetTransformationData(framed);
    frame.SetAppearanceData(PDF::Anim::Appearance());

    PDF::Anim::Transformation moved;
    moved.GetMatrix()[0] = 1;
    // An impossible size serves as a marker. If the move exchanged whole structures, this 1 would
    // end up in the frame, where the SDK would see it.
    Peek<YkrPDFAnimTransformationData>(moved).StructSize = 1;
    frame.GetTransformationData() = std::move(moved);
    // The matrices changed places, so the frame has 1 and the source 2, but the sizes did not: 136
    // in the frame, which is 8 bytes plus 16 doubles of 8, and still the marker in the source.
    EXPECT_EQ(frame.GetTransformationData().GetMatrix()[0], 1);
    EXPECT_EQ(moved.GetMatrix()[0], 2);
    EXPECT_EQ(Peek<YkrPDFAnimKeyFrameData>(frame).TransformationData->StructSize, 136);
    EXPECT_EQ(Peek<YkrPDFAnimTransformationData>(moved).StructSize, 1);

    PDF::Anim::Appearance appearance;
    appearance.SetOpacity(0.5);
    // An appearance is copied even from an rvalue: the source still has its opacity of 0.5
    // afterwards, unlike the transformation above.
    frame.GetAppearanceData() = std::move(appearance);
    EXPECT_EQ(frame.GetAppearanceData().GetOpacity(), 0.5);
    EXPECT_EQ(appearance.GetOpacity(), 0.5);
}

/// Lets the calls of an entry point through, and keeps the handles that they pass, in order.
template <auto& EntryPoint> ScopedStub<EntryPoint> KeepHandles(std::vector<YkrHandle>& seen) {
    // The init-capture saves the function pointer before Stub replaces it. Calling EntryPoint from
    // inside the lambda would enter the stub again without end.
    return Stub<EntryPoint>([&seen, original = EntryPoint](auto... arguments) {
        const auto keep = [&](auto argument) {
            // The comparison is exact: a pointer to a handle, such as the cell for a result, is
            // another type and is left out. The fold over the comma operator runs from left to
            // right, which keeps the order of the arguments.
            if constexpr (std::is_same_v<decltype(argument), YkrHandle>)
                seen.push_back(argument);
        };
        (keep(arguments), ...);
        return original(arguments...);
    });
}

/// The stand-in's listing of a saved document.
std::string SavedScene(PDF::Document& document) {
    // The process id keeps tests that run at the same time in separate processes from writing to
    // the same file.
    const std::string file = testing::TempDir() + "scene-" + std::to_string(getpid());
    EXPECT_EQ(document.Save(0, file.c_str()), YkrStatusSuccess);
    std::ifstream saved(file);
    // Reading through the stream buffer keeps blanks and line breaks, which the comparison of the
    // listing depends on.
    std::string listing(std::istreambuf_iterator<char>(saved), {});
    std::filesystem::remove(file);
    return listing;
}

TEST_F(PdfScene, MakingA3DDocumentSurvivesEachFailedAllocation) {
    // Loaded outside the measured callable, so that the allocations of loading are not among those
    // made to fail.
    const Asm::ModelFile model = Asm::ModelFile::Load(StandIn::kSampleModelName);
    // The callable builds everything from an empty document, because it is run again for the
    // failures and must not depend on what an earlier run left behind. The expectations inside
    // therefore hold for a run that gets to them.
    const std::size_t allocations = FailEachAllocation([&] {
        PDF::Document document;
        PDF::Page page;
        EXPECT_EQ(document.AppendNewPage(page), YkrStatusSuccess);
        RW::ParamsPrcWriteHelper helper;
        PDF::Stream3D stream;
        EXPECT_EQ(document.StreamCreateFromModelFileAsPRC(model, RW::ParamsExportPrc(), stream, helper), 0);
        PDF::Artwork3D artwork(document);
        artwork.SetStream(stream);
        EXPECT_EQ(artwork.Commit(), YkrStatusSuccess);
        PDF::View view(document);
        view.SetExternalName("Front");
        EXPECT_EQ(view.Commit(), YkrStatusSuccess);
        EXPECT_EQ(artwork.AddView(view), YkrStatusSuccess);
        PDF::ViewArray views;
        EXPECT_EQ(artwork.GetViews(views), YkrStatusSuccess);
        EXPECT_EQ(views.size(), 1U);
        PDF::Annot3D annotation(document);
        annotation.SetArtwork(artwork);
        EXPECT_EQ(annotation.Commit(), YkrStatusSuccess);
        EXPECT_EQ(page.Insert3DAnnot(annotation, PDF::Rect()), YkrStatusSuccess);
        // Closing is explicit, since the destructor of a document does not do it.
        EXPECT_EQ(document.Close(), YkrStatusSuccess);
    });
    EXPECT_GT(allocations, 5U); // Fewer where nodes come from their pool, which goes to the heap a slab at a time.
}

TEST_F(PdfScene, AModelBecomesAnAnimatedAnnotationWithTablesAndACarousel) {
    // What the button, the node scene and the carousel are given, as pairs of handles.
    std::vector<YkrHandle> bound;
    // These three let the real calls through. Each call adds two handles to the same vector, so
    // its final content also proves the order in which the bindings were made.
    const auto addAction = KeepHandles<YkrPDFButtonAddAction>(bound);
    const auto bindScene = KeepHandles<YkrPDF3DNodeSceneBindToTable>(bound);
    const auto bindCarousel = KeepHandles<YkrPDF3DViewCarouselBindToTable>(bound);
    PDF::Document document;
    PDF::Page page;
    ASSERT_EQ(document.AppendNewPage(page), YkrStatusSuccess);
    const Asm::ModelFile model = Asm::ModelFile::Load(StandIn::kSampleModelName);
    RW::ParamsPrcWriteHelper helper;
    PDF::Stream3D stream;
    ASSERT_EQ(document.StreamCreateFromModelFileAsPRC(model, RW::ParamsExportPrc(), stream, helper), YkrStatusSuccess);
    ASSERT_TRUE(stream);
    // The helper is filled by the conversion to PRC and is needed again for the bill of materials,
    // so the test stops here without it.
    ASSERT_NE(helper.GetId(), nullptr);

    // The first box slides along x, from its place to one further on.
    const PDF::TargetEntitiesArray targets =
        PDF::Anim::Motion::GetEntitiesFromName(model, ArrayOf<UTF8StringArray>("Box 1"), ArrayOf<LongArray>(0));
    ASSERT_EQ(targets.GetNumberOfTargetArrays(), 1U);
    ASSERT_EQ(targets.GetTargets(0).size(), 1U);
    PDF::Anim::KeyFrame start, end;
    end.SetTime(2);
    PDF::Anim::Transformation moved;
    moved.GetMatrix()[12] = 1;
    end.SetTransformationData(moved);
    PDF::Anim::Motion motion;
    motion.SetTargetEntities(targets.GetTargets(0));
    motion.GetKeyFrames().resize(2);
    // A motion refers to its key frames by handle, so both are committed before they go into it.
    // The committed frames stay in named objects, which keeps their handles valid until the motion
    // is created and checked.
    const PDF::Anim::KeyFrame first = Committed(start), last = Committed(end);
    motion.GetKeyFrames()[0] = first;
    motion.GetKeyFrames()[1] = last;
    // The real function is saved before the stub takes its place, so that the stub can check the
    // structure and then pass the call on. The same pattern returns below for the other create
    // functions.
    const auto createMotion = YkrPDFAnimMotionCreate2;
    const auto motionSeen = Stub<YkrPDFAnimMotionCreate2>([&](const YkrPDFAnimMotionData2* data, YkrHandle* created) {
        EXPECT_EQ(data->TargetEntities[0], targets.GetTargets(0)[0].GetId());
        EXPECT_THAT(std::vector(data->KeyFrames, data->KeyFrames + data->KeyFrameCount),
                    testing::ElementsAre(first.GetId(), last.GetId()));
        return createMotion(data, created);
    });
    // Creation goes from the inside out: key frames, motion, animation, artwork. Every step stores
    // the handles of the one before, and an uncommitted part would have no handle to store.
    const PDF::Anim::Motion slide = Committed(motion);
    PDF::Animation animation;
    animation.SetName("Slide");
    animation.SetMotions(ArrayOf<PDF::Anim::MotionArray>(slide));
    const auto createAnimation = YkrPDFAnimationCreate;
    const auto animationSeen = Stub<YkrPDFAnimationCreate>([&](const YkrPDFAnimationData* data, YkrHandle* created) {
        EXPECT_STREQ(data->Name, "Slide");
        EXPECT_THAT(std::vector(data->Motions, data->Motions + data->MotionCount), testing::ElementsAre(slide.GetId()));
        return createAnimation(data, created);
    });
    const PDF::Animation played = Committed(animation);

    PDF::Artwork3D artwork(document);
    artwork.SetStream(stream);
    artwork.SetAnimations(ArrayOf<PDF::AnimationArray>(played));
    const auto createArtwork = YkrPDF3DArtworkCreate2;
    const auto artworkSeen =
        Stub<YkrPDF3DArtworkCreate2>([&](YkrHandle owner, const YkrPDF3DArtworkData2* data, YkrHandle* created) {
            EXPECT_THAT(std::vector({owner, data->Stream}), testing::ElementsAre(document.GetId(), stream.GetId()));
            EXPECT_THAT(std::vector(data->Animations, data->Animations + data->AnimationCount),
                        testing::ElementsAre(played.GetId()));
            return createArtwork(owner, data, created);
        });
    ASSERT_EQ(artwork.Commit(), YkrStatusSuccess);
    EXPECT_EQ(animationSeen.Calls() + artworkSeen.Calls(), 2);
    std::vector<YkrHandle> views;
    for (const char* const name : {"Front", "Side"}) {
        PDF::View view(document);
        view.SetExternalName(name);
        // A view must be committed before it is added, because the artwork takes its handle. The
        // handles are noted in this order for the comparison with the listing.
        const PDF::View committed = Committed(view);
        ASSERT_EQ(artwork.AddView(committed), YkrStatusSuccess);
        views.push_back(committed.GetId());
    }
    std::vector<YkrHandle> viewLists;
    const auto listViews = YkrPDF3DArtworkGetViews;
    // The real function still does the work. The stub just notes the first argument, so that the
    // release of the list can be told from the request by its null handle.
    const auto viewsSeen = Stub<YkrPDF3DArtworkGetViews>([&](YkrHandle owner, std::uint32_t* count, YkrHandle** list) {
        viewLists.push_back(owner);
        return listViews(owner, count, list);
    });
    {
        PDF::ViewArray listed;
        ASSERT_EQ(artwork.GetViews(listed), YkrStatusSuccess);
        EXPECT_EQ(HandlesIn(listed), views);
    }
    EXPECT_THAT(viewLists, testing::ElementsAre(artwork.GetId(), nullptr));

    // The annotation comes after the artwork's Commit, since its structure carries the artwork's
    // handle, which the stub below compares.
    PDF::Annot3D annotation(document);
    annotation.SetName("Sample");
    annotation.SetArtwork(artwork);
    const auto createAnnotation = YkrPDF3DAnnotCreate;
    const auto annotationSeen =
        Stub<YkrPDF3DAnnotCreate>([&](YkrHandle owner, const YkrPDF3DAnnotData* data, YkrHandle* created) {
            EXPECT_EQ(owner, document.GetId());
            EXPECT_EQ(data->Artwork, artwork.GetId());
            return createAnnotation(owner, data, created);
        });
    ASSERT_EQ(annotation.Commit(), YkrStatusSuccess);
    PDF::Rect frame;
    frame.SetRight(400);
    frame.SetTop(300);
    ASSERT_EQ(page.Insert3DAnnot(annotation, frame), YkrStatusSuccess);
    PDF::Text title(document);
    title.SetText("The sample");
    ASSERT_EQ(page.InsertText(Committed(title), 10, 320), YkrStatusSuccess);
    PDF::ActionSetView showSide;
    // The action names its target by the annotation's handle and the view by its external name, so
    // this text has to match one of the names given to the views above.
    showSide.SetAnnot3D(annotation);
    showSide.SetViewName("Side");
    const auto createAction = YkrPDFActionSetViewCreate;
    const auto actionSeen =
        Stub<YkrPDFActionSetViewCreate>([&](const YkrPDFActionSetViewData* data, YkrHandle* created) {
            EXPECT_EQ(data->Annot3D, annotation.GetId());
            EXPECT_STREQ(data->ViewName, "Side");
            return createAction(data, created);
        });
    const PDF::ActionSetView action = Committed(showSide);
    EXPECT_EQ(actionSeen.Calls(), 1);
    PDF::Button button(document);
    button.SetName("Side view");
    // The button needs a handle before an action can be added to it or a page can take it, hence
    // the commit ahead of both.
    ASSERT_EQ(button.Commit(), YkrStatusSuccess);
    ASSERT_EQ(button.AddAction(action), YkrStatusSuccess);
    ASSERT_EQ(page.InsertButton(button, frame), YkrStatusSuccess);

    // The bill of materials fills a table that the scene of the annotation is bound to.
    const auto freeRows = Spy<YkrPDFFreeBOMInfoElementInfo>();
    const auto freeReferences = Spy<YkrPDFFreeBOMInfoNodesReferences>();
    PDF::DataTable bom(document);
    {
        PDF::Bom::ElementInfoArray rows;
        PDF::NodesReferencesArray references;
        ASSERT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(model, helper, 0, rows, references), YkrStatusSuccess);
        ASSERT_EQ(rows.size(), 3);
        // Three rows of two cells: the name of an element on the left and the first identifier of
        // its nodes on the right. Rows and references are parallel lists, so the same index is
        // used for both.
        bom.SetSize(3, 2);
        for (int row = 0; row < rows.size(); ++row) {
            bom.Text(row, 0) = rows[row].GetName().c_str();
            bom.Text(row, 1) = references[row].GetUUIDsForNodes()[0];
        }
    }
    EXPECT_EQ(freeRows.Calls(), 1);
    EXPECT_EQ(freeReferences.Calls(), 1);
    const auto createTable = YkrPDFDataTableCreate;
    const auto tableSeen = Stub<YkrPDFDataTableCreate>([&](YkrHandle owner, const YkrPDFDataTableData* data,
                                                           YkrHandle* created) {
        EXPECT_EQ(owner, document.GetId());
        // The cells lie row after row, 3 * 2 = 6 in all; row 1 takes the places 2 and 3. They are
        // read after the lists were given back, so the table must have copied its texts.
        EXPECT_THAT(std::vector<std::string>(data->Cells, data->Cells + 6),
                    testing::ElementsAre("Assembly", "node:Assembly", "Box 1", "node:Box 1", "Box 2", "node:Box 2"));
        return createTable(owner, data, created);
    });
    ASSERT_EQ(bom.Commit(), YkrStatusSuccess);
    PDF::NodeScene scene;
    // The scene is obtained from the annotation, which must therefore have been committed, just as
    // the table must be before it is bound.
    ASSERT_EQ(annotation.Get3DNodeScene(scene), YkrStatusSuccess);
    EXPECT_EQ(scene.BindToTable(bom, 1), YkrStatusSuccess);

    // The carousel shows the views that a copy of a description lists.
    PDF::DataTable3DViews description;
    // The index of entry 0 is left at its default, 0, so the entries point to the views in the
    // order in which they were added to the artwork.
    description.SetViewSize(2);
    description.SetViewLabel(0, "Front");
    description.SetViewLabel(1, "Side");
    description.SetViewIndex(1, 1);
    const PDF::DataTable3DViews copied(description);
    const auto createViews = YkrPDFDataTable3DViewsCreate;
    const auto viewsTableSeen = Stub<YkrPDFDataTable3DViewsCreate>(
        [&](YkrHandle owner, YkrHandle shown, YkrHandle modelFile, std::uint16_t value,
            const YkrPDFTable3DViewsData* data, YkrHandle* created) {
            EXPECT_THAT(std::vector({owner, shown, modelFile}),
                        testing::ElementsAre(document.GetId(), artwork.GetId(), model.GetId()));
            EXPECT_EQ(value, 2);
            // The labels come from the copy, so this also shows that copying a description carries
            // its arrays into the create call.
            EXPECT_THAT(std::vector<std::string>(data->ViewLabels, data->ViewLabels + data->ViewSize),
                        testing::ElementsAre("Front", "Side"));
            EXPECT_EQ(data->ViewIndexes[1], 1);
            return createViews(owner, shown, modelFile, value, data, created);
        });
    const PDF::DataTable3DViews viewTable(document, artwork, model, 2, copied);
    // Without a table handle the binding below would be meaningless, so the test stops here if the
    // constructor reports a failure.
    ASSERT_TRUE(viewTable);
    PDF::ViewCarousel carousel(document);
    carousel.SetButtonNames(ArrayOf<UTF8StringArray>("Front", "Side"));
    ASSERT_EQ(carousel.Commit(), YkrStatusSuccess);
    EXPECT_EQ(carousel.BindToTable(viewTable), YkrStatusSuccess);
    EXPECT_EQ(page.Insert3DViewCarousel(carousel), YkrStatusSuccess);

    // Three pairs in the order of the calls: the action added to the button, the table bound to
    // the scene, and the views bound to the carousel. In each pair the object that receives the
    // binding comes first.
    EXPECT_THAT(bound, testing::ElementsAre(button.GetId(), action.GetId(), scene.GetId(), bom.GetId(),
                                            carousel.GetId(), viewTable.GetId()));
    // The listing is taken before Close, while the document can still be saved, and compared
    // afterwards, so that a difference does not leave the document open.
    const std::string listing = SavedScene(document);
    EXPECT_EQ(document.Close(), YkrStatusSuccess);
    EXPECT_EQ(listing, "This is the stand-in's listing of a document, not a PDF file.\n"
                       "page\n"
                       "  3D annotation \"Sample\"\n"
                       "  text \"The sample\"\n"
                       "  button \"Side view\"\n"
                       "  view carousel of 2 buttons\n");
}

} // namespace
} // namespace Ykr::Test
