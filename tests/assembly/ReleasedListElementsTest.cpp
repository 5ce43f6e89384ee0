// Element wrappers of an array that goes back to the SDK through a releaser.

#include "support/Allocations.h"
#include "support/Sdk.h"

#include "Features.h"
#include "Lists.h"

#include <optional>

namespace Ykr::Test {
namespace {

using ReleasedListElementsTest = SdkTest;

// The list goes back to the SDK before it changes, and the array goes on with a copy; an assignment of as many
// elements must still keep the element wrappers, each showing the element in its slot.
TEST_F(ReleasedListElementsTest, AnAssignmentOfAsManyElementsKeepsTheElementWrappers) {
    // One SDK function both lends and takes back. With an owner it hands out a one-element array
    // holding layer 7; with a null owner it frees that array and clears the pointer and the count.
    // The stub has to play both parts, since the give-back arrives through the same entry point.
    const auto list = Stub<YkrAsmProductOccurrenceGetLayerList>([](YkrHandle owner, auto* count, auto** layers) {
        if (!owner) {
            Free(*layers);
            *layers = nullptr;
            *count = 0;
            return 0;
        }
        *count = 1;
        *layers = SdkArray({YkrAsmLayer{nullptr, 7}});
        return 0;
    });
    const Asm::ProductOccurrence occurrence(FakeHandle(5));
    Asm::LayerArray layers = occurrence.GetLayerList();
    // Held across the assignment below. If the assignment rebuilt the wrappers, this reference
    // would dangle, and the comparison of addresses is there to notice it.
    Asm::Layer& layer = layers[0];
    ASSERT_EQ(layer.GetLayer(), 7);

    Asm::Layer other;
    other.SetLayer(9);
    // The new array has one element, as many as the list that the stub lent, which is the
    // condition for keeping the wrapper. Slot 0 then goes from 7 to 9 under the same address.
    layers = ArrayOf<Asm::LayerArray>(other);
    EXPECT_EQ(&layers[0], &layer);
    EXPECT_EQ(layer.GetLayer(), 9);
}

/// The lists with a releaser that the stand-in lends, each of two elements or more: the layers of an occurrence, the
/// streams of a PDF file, the views of an artwork, the rows of a bill of materials, the hidden lines of a model file,
/// the collisions of a group and the specific nodes of a feature tree.
struct Lists {
    // Runs once the members declared below exist, because the seeds use their ids, handles and
    // buffers. The seeded lists are stored under the key that a later call asks with: the
    // occurrence's id, the PDF path, the model's id, the lead item's handle, or the tree's id
    // together with the CAD type.
    Lists() {
        YkrAsmLayer layers[] = {{baseName, 1}, {topName, 2}};
        Seed(StandIn::OccurrenceLayers{2, layers}, occurrence.GetId());
        // Stream 0 carries four bytes, without the zero that ends the char array; stream 1 gets an
        // identifier and no buffer here. Cases can so write to the buffer of one element and to a
        // scalar of the other.
        YkrStream3DPDFData streams[2];
        streams[0].Length = 4;
        streams[0].Stream = bytes;
        streams[1].Identifier = 5;
        Seed(StandIn::PdfFileStreams{path, 2, streams});
        for (PDF::View& view : views) {
            EXPECT_EQ(view.Commit(), YkrStatusSuccess);
            EXPECT_EQ(artwork.AddView(view), YkrStatusSuccess);
        }
        // The bill-of-materials cases hand this helper to GetBOMInfo together with the same model,
        // so the export that receives the helper has to run first.
        EXPECT_EQ(document.StreamCreateFromModelFileAsPRC(model, RW::ParamsExportPrc(), stream, helper), 0);
        Seed(StandIn::ModelHiddenLines{2, lines}, model.GetId());
        Seed(StandIn::ItemCollisions{2, collisions}, leadItem);
        Seed(StandIn::TreeSpecificNodes{kCadType, 2, features}, tree.GetId());
    }

    Stream3DPDFArray Streams() const {
        Stream3DPDFArray listed;
        EXPECT_EQ(Stream3DPDF::GetStreams(path, listed), YkrStatusSuccess);
        return listed;
    }
    PDF::ViewArray Views() const {
        PDF::ViewArray listed;
        EXPECT_EQ(artwork.GetViews(listed), YkrStatusSuccess);
        return listed;
    }
    HLR::RepresentationItemArray HiddenLines() const {
        HLR::RepresentationItemArray listed;
        EXPECT_EQ(model.ComputeOrthoHLR({}, {}, listed), YkrStatusSuccess);
        return listed;
    }
    // The collisions were seeded under leadItem, so the first group has to contain that item for
    // them to be found; the second group stays empty. Compute returns the array itself, so there
    // is no status to check here, unlike in the methods above.
    CollisionResultArray Collisions() const {
        CollisionGroup first;
        first.GetRepresentationItems().resize(1);
        first.GetRepresentationItems()[0].SetRepresentationItem(Ri::RepresentationItem(leadItem));
        return CollisionParameter().Compute(first, {});
    }
    FRM::FeatureArray SpecificNodes() const { return tree.GetSpecificNodes(kCadType); }

    char baseName[5] = "base";
    char topName[4] = "top";
    char path[6] = "a.pdf";
    char bytes[5] = "abcd";
    const Asm::ProductOccurrence occurrence{Committed(Asm::ProductOccurrence())};
    // Members are initialised in the order of their declaration. The artwork, the views and the
    // unlisted view are built from the document, so it has to stay above them.
    PDF::Document document{SeedEntity()};
    PDF::Artwork3D artwork{Committed(PDF::Artwork3D(document))};
    // These two are built uncommitted, and the constructor commits them and adds them to the
    // artwork. The view after them is committed but not added, so its id is not that of a listed
    // view and its arrival in a slot can be recognised.
    PDF::View views[2] = {PDF::View(document), PDF::View(document)};
    const PDF::View unlisted{Committed(PDF::View(document))};
    const Asm::ModelFile model = Asm::ModelFile::Load(StandIn::kSampleModelName);
    RW::ParamsPrcWriteHelper helper;
    PDF::Stream3D stream;
    YkrHandle lines[2] = {Seed(YkrHLRRepresentationItemData()), Seed(YkrHLRRepresentationItemData())};
    const YkrHandle unlistedLine = Seed(YkrHLRRepresentationItemData());
    const YkrHandle leadItem = Seed(YkrRiRepresentationItemData());
    YkrCollisionResultData collisions[2] = {{sizeof(YkrCollisionResultData), 0, 1, YkrCollisionType{1}},
                                            {sizeof(YkrCollisionResultData), 0, 2, YkrCollisionType{2}}};
    // SpecificNodes() asks with the same constant that the constructor seeds under; the two have
    // to agree for the nodes to be found.
    static constexpr EYkrFRMEnumValue_CadType kCadType{4};
    const FRM::FeatureTree tree{Seed(YkrFRMFeatureTreeData())};
    YkrHandle features[2] = {Seed(YkrFRMFeatureData()), Seed(YkrFRMFeatureData())};
    const FRM::Feature unlistedFeature{Seed(YkrFRMFeatureData())};
};

using ListsWithAReleaser = SdkTest;

// Every write that reaches a listed element shows in the array, and the list goes back to its releaser exactly as it
// was lent, once: the stand-in's ledger compares every byte, and a text or buffer freed here would be freed twice.
TEST_F(ListsWithAReleaser, WritesThroughElementsGoToACopyAndTheListGoesBackAsItWasLent) {
    // The lambdas are generic, but the member that stores them takes Lists&. The arrays are local
    // to the lambda, so they are gone, and their lists given back, before the Lists object is
    // destroyed.
    const struct {
        const char* write;
        std::function<void(Lists&)> writeAndRead;
    } cases[] = {
        {"a text setter",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             layers[0].SetLayerName("renamed");
             EXPECT_EQ(layers[0].GetLayerName(), "renamed");
         }},
        {"a scalar setter",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             layers[1].SetLayer(9);
             EXPECT_EQ(layers[1].GetLayer(), 9);
         }},
        {"a copy assignment into an element",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             // Source and target lie in the same lent list. The name has to be duplicated for slot
             // 1: with a shared pointer two elements would hold one text.
             layers[1] = layers[0];
             EXPECT_EQ(layers[1].GetLayerName(), "base");
         }},
        {"a move assignment into an element",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             Asm::Layer other;
             other.SetLayerName("other");
             layers[0] = std::move(other);
             EXPECT_EQ(layers[0].GetLayerName(), "other");
         }},
        {"a resize of an array inside an element",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             // Growing from 4 to 8 bytes has to carry the old content over, which the 'd' at index
             // 3 shows.
             streams[0].GetStream().resize(8);
             EXPECT_EQ(streams[0].GetStream().size(), 8U);
             EXPECT_EQ(streams[0].GetStream()[3], 'd');
         }},
        {"a byte written into an array inside an element",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             streams[0].GetStream()[0] = 'x';
             streams[1].SetIdentifier(9);
             EXPECT_EQ(streams[0].GetStream()[0], 'x');
             EXPECT_EQ(streams[1].GetIdentifier(), 9U);
         }},
        {"a handle assigned into a slot",
         [](auto& lists) {
             PDF::ViewArray views = lists.Views();
             views[0] = PDF::View(lists.unlisted);
             EXPECT_EQ(views[0].GetId(), lists.unlisted.GetId());
         }},
        {"wrappers kept across a second listing of as many views",
         [](auto& lists) {
             PDF::ViewArray views = lists.Views();
             // Taken from the first listing. The second has as many views, so the wrapper stays
             // and must now speak for the new list: the assignment through this reference has to
             // show in views[0].
             PDF::View& first = views[0];
             EXPECT_EQ(lists.artwork.GetViews(views), YkrStatusSuccess);
             first = lists.unlisted;
             EXPECT_EQ(views[0].GetId(), lists.unlisted.GetId());
         }},
        {"wrappers kept across a second listing of as many streams",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             Stream3DPDF& first = streams[0];
             EXPECT_EQ(Stream3DPDF::GetStreams(lists.path, 3, streams), YkrStatusSuccess);
             first.GetStream().clear();
             EXPECT_EQ(streams[0].GetStream().size(), 0U);
         }},
        {"a row written before the bill of materials goes back early",
         [](auto& lists) {
             PDF::Bom::ElementInfoArray rows;
             PDF::NodesReferencesArray references;
             ASSERT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(lists.model, lists.helper, 0, rows, references), 0);
             // Both arrays hold an element that was written to when FreeBOMInfo takes them, one
             // with a new name and one with a cleared inner array. The SDK has to get the lent
             // elements and not these changed ones.
             rows[0].SetName("renamed");
             references[0].GetUUIDsForNodes().clear();
             EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(rows, references), YkrStatusSuccess);
             EXPECT_EQ(rows.size(), 0);
         }},
        {"a handle assigned into a slot of the hidden lines",
         [](auto& lists) {
             HLR::RepresentationItemArray lines = lists.HiddenLines();
             lines[1] = HLR::RepresentationItem(lists.unlistedLine);
             EXPECT_EQ(lines[1].GetId(), lists.unlistedLine);
             EXPECT_EQ(lines[0].GetId(), lists.lines[0]);
         }},
        {"a scalar setter on a collision result",
         [](auto& lists) {
             CollisionResultArray collisions = lists.Collisions();
             collisions[1].SetType(YkrCollisionType{3});
             collisions[0].SetRepresentationItemIndex2(7);
             EXPECT_EQ(collisions[1].GetType(), YkrCollisionType{3});
             EXPECT_EQ(collisions[0].GetRepresentationItemIndex2(), 7U);
         }},
        {"a handle assigned into a slot of the feature nodes",
         [](auto& lists) {
             FRM::FeatureArray nodes = lists.SpecificNodes();
             nodes[0] = lists.unlistedFeature;
             EXPECT_EQ(nodes[0].GetId(), lists.unlistedFeature.GetId());
             EXPECT_EQ(nodes[1].GetId(), lists.features[1]);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.write);
        {
            // The inner block ends the life of the seeded objects, and of the case's arrays before
            // them, so that the give-backs have happened when the ledger is read. Checked inside
            // the block, a release by a destructor could still be outstanding.
            Lists lists;
            test.writeAndRead(lists);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

// Running out of memory in a write through a listed element leaves the element as it was, and the list still goes
// back exactly as it was lent.
TEST_F(ListsWithAReleaser, AWriteThatRunsOutOfMemoryLeavesTheListedElementAsItWas) {
    const struct {
        const char* write;
        std::function<void(Lists&)> listWriteAndCheck;
    } cases[] = {
        {"a text setter",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             // FailEachAllocation runs the first callable repeatedly with another allocation
             // failing, and the second after a failure. It ends with a run that succeeds, which is
             // why the line after it expects the new name.
             FailEachAllocation([&] { layers[0].SetLayerName("renamed"); },
                                [&] { EXPECT_EQ(layers[0].GetLayerName(), "base"); });
             EXPECT_EQ(layers[0].GetLayerName(), "renamed");
         }},
        {"a resize of an array inside an element",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             // A failed attempt must leave the length at 4, not at 8 with a missing buffer,
             // because the next attempt starts from that state.
             FailEachAllocation([&] { streams[0].GetStream().resize(8); },
                                [&] { EXPECT_EQ(streams[0].GetStream().size(), 4U); });
             EXPECT_EQ(streams[0].GetStream().size(), 8U);
             EXPECT_EQ(streams[0].GetStream()[3], 'd');
         }},
        {"a handle assigned into a slot",
         [](auto& lists) {
             PDF::ViewArray views = lists.Views();
             const YkrHandle listed = views[0].GetId();
             // The temporary view is made inside the callable, so an allocation made while
             // building it can fail too, and the slot has to keep its handle then as well.
             FailEachAllocation([&] { views[0] = PDF::View(lists.unlisted); },
                                [&] { EXPECT_EQ(views[0].GetId(), listed); });
             EXPECT_EQ(views[0].GetId(), lists.unlisted.GetId());
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.write);
        {
            Lists lists;
            test.listWriteAndCheck(lists);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

// Reading a listed element, through a const or a non-const wrapper, copies only the cells of the list, never what they
// point to: here a stream of 4 MiB, of which no read may hold more than a sliver. Even a byte handed out to be written
// keeps aside only the lent bytes around it.
TEST_F(ListsWithAReleaser, AReadOfAListedElementCopiesNoneOfItsBuffers) {
    static constexpr std::size_t kStreamLength = 4 << 20;
    std::vector<char> bytes(kStreamLength, 'b');
    YkrStream3DPDFData listed[2];
    listed[0].Length = kStreamLength;
    listed[0].Stream = bytes.data();
    listed[1].Identifier = 5;
    char path[] = "large.pdf";
    Seed(StandIn::PdfFileStreams{path, 2, listed});

    const struct {
        const char* what;
        std::function<void(Stream3DPDFArray&)> read;
    } cases[] = {
        {"a scalar of a const element",
         [](auto& streams) { EXPECT_EQ(std::as_const(streams)[1].GetIdentifier(), 5U); }},
        {"a scalar of an element", [](auto& streams) { EXPECT_EQ(streams[1].GetIdentifier(), 5U); }},
        {"a buffer of a const element",
         [](auto& streams) { EXPECT_EQ(std::as_const(streams)[0].GetStream()[kStreamLength - 1], 'b'); }},
        {"a buffer of an element through its view",
         [](auto& streams) {
             const CharArray& stream = streams[0].GetStream();
             EXPECT_EQ(stream.size(), kStreamLength);
             EXPECT_EQ(stream[kStreamLength - 1], 'b');
             EXPECT_EQ(stream.GetArray()[0], 'b');
         }},
        {"bytes of a buffer handed out to be written",
         [](auto& streams) {
             // One byte at each end of the buffer is handed out through non-const access. The two
             // places are almost 4 MiB apart, so keeping aside the span between them would break
             // the limit below.
             EXPECT_EQ(streams[0].GetStream()[0], 'b');
             EXPECT_EQ(streams[0].GetStream().at(kStreamLength - 1), 'b');
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Stream3DPDFArray streams;
        ASSERT_EQ(Stream3DPDF::GetStreams(path, streams), YkrStatusSuccess);
        // Measured after the listing, so the memory of the array itself does not count, and again
        // while the array still lives, so whatever a read leaves behind in it does.
        const std::size_t before = HeapBytesInUse();
        test.read(streams);
        // The limit is 4,194,304 / 8 = 524,288 bytes. The subtraction is unsigned: a read that
        // left less memory in use than before would wrap to a huge difference and fail as well.
        EXPECT_LT(HeapBytesInUse() - before, kStreamLength / 8);
    }
}

// After reads, writes through the elements take over what they write, and nothing else; running out of memory leaves
// the element as it was, and every list still goes back exactly as it was lent.
TEST_F(ListsWithAReleaser, WritesAfterReadsTakeOverWhatTheyWriteAndTheListGoesBackAsItWasLent) {
    const struct {
        const char* write;
        std::function<void(Lists&)> readWriteAndCheck;
    } cases[] = {
        {"a byte of a stream written after a read",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             // This reference is into the bytes that a read handed out. It is read again after the
             // neighbouring byte was written, so the write must leave the memory that it refers to
             // alive and unchanged.
             const char& first = std::as_const(streams)[0].GetStream()[0];
             FailEachAllocation([&] { streams[0].GetStream()[1] = 'x'; },
                                [&] { EXPECT_EQ(std::as_const(streams)[0].GetStream()[1], 'b'); });
             EXPECT_EQ(first, 'a');
             EXPECT_EQ(std::as_const(streams)[0].GetStream()[1], 'x');
         }},
        {"a stream resized after a byte was written",
         [](auto& lists) {
             Stream3DPDFArray streams = lists.Streams();
             // The written byte is kept apart from the lent buffer, so the resize has to join the
             // two: the new buffer needs the 'x' at index 0 and not the lent 'a'.
             streams[0].GetStream()[0] = 'x';
             FailEachAllocation([&] { streams[0].GetStream().resize(6); },
                                [&] { EXPECT_EQ(streams[0].GetStream().size(), 4U); });
             EXPECT_EQ(streams[0].GetStream().GetArray()[0], 'x');
             EXPECT_EQ(streams[0].GetStream().size(), 6U);
         }},
        {"a layer renamed after its name and the other layer were read",
         [](auto& lists) {
             Asm::LayerArray layers = lists.occurrence.GetLayerList();
             EXPECT_EQ(layers[0].GetLayerName(), "base");
             EXPECT_EQ(std::as_const(layers)[1].GetLayerName(), "top");
             FailEachAllocation([&] { layers[1].SetLayerName("renamed"); },
                                [&] { EXPECT_EQ(layers[1].GetLayerName(), "top"); });
             EXPECT_EQ(layers[0].GetLayerName(), "base");
             EXPECT_EQ(layers[1].GetLayerName(), "renamed");
         }},
        {"an element moved out, also when memory runs out, while the list goes back early",
         [](auto& lists) {
             PDF::Bom::ElementInfoArray rows;
             PDF::NodesReferencesArray references;
             ASSERT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(lists.model, lists.helper, 0, rows, references), 0);
             const UTF8String read = std::as_const(references)[0].GetUUIDsForNodes()[0];
             // A move out of an element copies it, or throws and leaves the element as it was.
             std::optional<PDF::NodesReferences> moved;
             FailEachAllocation(
                 [&] {
                     moved.reset();
                     moved.emplace(std::move(references[0]));
                 },
                 [&] { EXPECT_EQ(std::as_const(references)[0].GetUUIDsForNodes()[0], read); });
             // The moved value needs an inner array of its own: references is given back on the
             // next line, and reading through a wrapper that belonged to it would reach returned
             // memory.
             ASSERT_NE(&moved->GetUUIDsForNodes(), &references[0].GetUUIDsForNodes());
             EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(rows, references), YkrStatusSuccess);
             EXPECT_EQ(std::as_const(*moved).GetUUIDsForNodes()[0], read);
         }},
        {"an element wrapper that a refused early give-back keeps",
         [](auto& lists) {
             PDF::Bom::ElementInfoArray rows;
             PDF::NodesReferencesArray references;
             ASSERT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(lists.model, lists.helper, 0, rows, references), 0);
             const PDF::Bom::ElementInfo& row = rows[0];
             const UTF8String name = row.GetName();
             {
                 // The failing stub lasts for this block. The arrays still hold their lists after
                 // the refusal, and the give-back at the end of the case must not be refused
                 // again, or the lists would stay out.
                 const auto refusal = StubStatus<YkrPDFFreeBOMInfoElementInfo>(kSdkFailure);
                 EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(rows, references), kSdkFailure);
             }
             EXPECT_EQ(&rows[0], &row);
             EXPECT_EQ(row.GetName(), name);
         }},
        {"an identifier of a node written after a read, then the list given back early",
         [](auto& lists) {
             PDF::Bom::ElementInfoArray rows;
             PDF::NodesReferencesArray references;
             ASSERT_EQ(PDF::Bom::ElementInfo::GetBOMInfo(lists.model, lists.helper, 0, rows, references), 0);
             const UTF8String read = std::as_const(references)[0].GetUUIDsForNodes()[0];
             FailEachAllocation([&] { references[0].GetUUIDsForNodes()[0] = "node"; },
                                [&] { EXPECT_EQ(references[0].GetUUIDsForNodes()[0], read); });
             EXPECT_EQ(std::as_const(references)[0].GetUUIDsForNodes()[0], "node");
             // The give-back itself is made to run out of memory. A failed attempt has to keep the
             // list and the written identifier, so that the next attempt can give it back; the one
             // that succeeds returns 0 and leaves the array empty.
             FailEachAllocation([&] { EXPECT_EQ(PDF::Bom::ElementInfo::FreeBOMInfo(rows, references), 0); },
                                [&] { EXPECT_EQ(std::as_const(references)[0].GetUUIDsForNodes()[0], "node"); });
             EXPECT_EQ(references.size(), 0);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.write);
        {
            Lists lists;
            test.readWriteAndCheck(lists);
        }
        EXPECT_EQ(LedgerFaults(), "");
    }
}

} // namespace
} // namespace Ykr::Test
