// Plays the SDK from the fuzz input, as PlayedSdk.h says, and edits what it lends. The rest of the input, read between
// the fetches, is a sequence of steps, each of which builds a wrapper or applies one operation to something that the
// target holds: a wrapper, or a view, an element wrapper, a reference into a buffer or a text view that a wrapper
// handed out, a list that an operation returned, or the fields of a rich text. After each step everything that is
// still alive is read back, every byte of the structure of a wrapper or view included, so that AddressSanitizer sees a
// dangling one. At the end of the input the wrappers are destroyed in an order that the input gives, after which the
// SDK must have back all that it lent, once.
//
// A step reads a byte s. From kFirstSdkStep up, one value in sixteen, s acts on the SDK itself or on the step that
// follows, and since that holds nothing new it is taken whatever the target holds: an even s restarts the SDK, ends
// its run, unloads it, or loads it where nothing is loaded (RestartSdk() says how); one that leaves 1 modulo 4 gives a
// bill of materials back early; and one that leaves 3 makes the step that follows, unless it restarts, fail one
// allocation, which the next byte b chooses: of calloc(), through which Ykr::Allocate() takes its memory, where b is
// even and of the global operator new where it is odd, the one numbered b / 2, from 0, in that step
// (FailingAllocations.h). The count takes in the target's own allocations in the step, as well as the library's, but
// for a step that gives a bill of materials back early or fetches one, where it starts at the library's call, so
// that a small number reaches into the call whatever the target held. Such a step, where no byte before it failed an
// allocation, reads one of its own that may fail one of the first sixteen of each kind in the call
// (Session::MayFailInCall()), since those calls allocate only while their lists hold element wrappers, which a
// failing step seldom meets. An allocation inside an entry point of the played SDK never fails. Else, with n things
// held, s modulo n + 1 equal to n builds: a byte chooses a class, and another how its wrapper is built (fetched on a
// new entity or on the handle of another wrapper, new, copied or moved from one held); or it fetches a list that
// belongs to no wrapper (the 3D PDF streams, the results of a collision test, the hidden lines or the bill of materials
// of a model file), or reads the fields of a rich text. Any other value chooses the thing to act on, whose handler
// reads a byte for the operation and then what the operation needs. A refetch may first let the SDK change the entity,
// so that counts change. An array of wrappers may swap two of its elements or have a wrapper moved out of one, and an
// array that a getter handed out may be moved out of whole; the allocations that the target makes to prepare such a
// move do not count for a step that fails one, so that a small number reaches into the move. Steps stop where the input
// ends, or after kMaxSteps. Holding a thing across a restart and acting on it afterwards may take no edge of the code
// that doing the same within one run does not take, so the target counts, where libFuzzer counts coverage, which kinds
// of things an input held across which way of restarting or unloading, which it acted on afterwards, and whether it
// gave back early, or fetched anew into, a bill of materials held since before a restart (what the target counts for
// the fuzzer, in LentEditSession.h): an input that first reaches such a state is kept, and the fuzzer grows the steps
// that follow from there. It counts the same way which allocation failed in a move that must copy, and whether
// std::bad_alloc came out, and for the text views of slots the kinds of their holders and of what those belong to, and
// where a view held across changes lost its holder or its slot.
//
// The values are checked against two models after every step:
// - Each thing has a twin, to which every operation is applied as well: a wrapper fetched on a handle has a copy, which
//   owns its structure from the start; a list that an operation returned has a copy of the list; the fields of a rich
//   text have those of a second reading of the same text, for which the played SDK gives the same fields; anything
//   else is built from the twins as the thing is from what the target holds, and a wrapper that the twins lend that
//   way (on a handle slot or a handle field) takes a copy of its structure when it is first held, if it has handed
//   out nothing yet, since taking the copy ends what it handed out. Every value that both show must agree: handles,
//   counts, elements, texts, rows, cells, what element wrappers and views read, and the status of each fetch and
//   commit. They differ on purpose in two ways: a copy makes an empty text null, so the two are one value here; and a
//   refetch fetches for the twin too, whose structure is lent like the other's until it takes a copy again, which it
//   does at once if it has handed out nothing.
// - A step keeps the elements of every plain array that it does not resize or rewrite, and a resize keeps the prefix,
//   which catches what both the lent wrapper and its twin lose.
// - A step that runs out of memory changes nothing. Every operation on a twin comes after the same operation on the
//   thing, and no allocation fails from there on (OnTwin()), so std::bad_alloc comes out before any twin has changed,
//   and the twins still show the values before the step. Every array that is held must then have as many elements as
//   before the step, the two arrays of a bill of materials given back or fetched anew among them, every thing must
//   agree with its twin, every plain array must keep all its values, and the SDK must have got nothing back in the
//   step of what it lent before it: nothing through a get entry point or a releaser, no block freed, no reader deleted.
// - A text view that the library handed out on a slot, of a text array at any depth or of a cell of a table, shows
//   after every step what a view built anew on that slot reads, at the same address, or no text where its holder has
//   no such slot. The target drops a view that an array handed it where its slot may go, as a caller who lets no view
//   outlive its field does; but it holds across every change a view that it moved into a view of its own, and every
//   view of a cell (Thing::slotView). Once the library has ended the holder of such a view (the element wrapper that
//   it came through ended, the wrapper or the array that held it was destroyed), the view reads no text, refuses with
//   std::out_of_range every write that would store something and changes nothing, whatever comes to the slot
//   afterwards. Once its holder was moved, or let go by the target, it is only read and compared with its twin, so
//   that AddressSanitizer sees one that reads freed memory.
// - A move out of an element, or out of an array that a getter handed out, copies: what is moved into holds a value of
//   its own, never a second view of its source, or std::bad_alloc comes out and the source is as it was. std::swap()
//   of two elements exchanges their values, or throws std::bad_alloc and leaves each showing its own value or the
//   other's, and the SDK with all that it lent; the twins are then given what the elements show.
// - While nothing is loaded, from an Unload() to the next Load(), a fetch, a commit, an operation that fills a list and
//   reports a status, GetBOMInfo() and FreeBOMInfo() answer -201 wherever they would call the SDK, and change nothing:
//   a refetch ends nothing that the wrapper handed out, and the arrays of a bill of materials keep their lists and
//   element wrappers, while their twins are left as they are. What a destructor, a resize, an assignment or a clear
//   frees then is the library's to free. That the rest goes back to the run that lent it once a Load() finds the SDK
//   still initialised is checked for the lists of a bill of materials; what a -201 fetch or commit might free here is
//   not told apart from what a destructor frees.
//
// What is held lives as long as the library promises, and is dropped exactly when an operation ends it:
// - a reference or pointer into a buffer (an element of a plain array, the text of a text view) lives until its owner
//   goes or is assigned to as a whole (a copy, a move, a refetch), or a setter, resize or assignment of that field, or
//   of an array on the same count, replaces the buffer; a resize to the count that the array has keeps it;
// - an element wrapper lives until its array is resized to another count, cleared, assigned with a different count,
//   or destroyed, or its array's owner is assigned to, or refetched with another count; an assignment of as many
//   elements, or a refetch that keeps the count, points it at its slot's new contents, and one on a handle slot whose
//   handle changed shows the new entity as a new wrapper would;
// - the view of an array lives as long as its owner, but for a move;
// - the view of an embedded or optional record, and the wrapper on a handle field, live until their owner goes, is
//   moved, or is copied into; a setter of the handle field ends the wrapper, one of the record copies into the view;
// - a text view of a slot that the target drops with its slot lives until its array is assigned to or moved, and
//   across a resize, a copy into or a refetch of the owner only while its slot is still there; one that the target
//   holds across changes lives until the target drops it; no text view reads outside its text;
// - a view that a getter returns by value (a control point of a NURBS surface) lives until the owner is assigned to,
//   moved or refetched, or its grid is reshaped;
// - a list that an operation returned lives until the target drops it, and goes back to its releaser exactly as it
//   was lent, whatever is written through its elements;
// - a field of a rich text lives as long as the fields, which give its texts back before they delete their reader;
// - a restart of the SDK ends nothing, nor does an Unload(): what an ended run lent is freed by the library itself,
//   and the played SDK refuses it; what the run going on lent goes back to it, after an Unload() and a Load() of an
//   SDK that stayed initialised too.

#include <Ykr/Ykr.h>

#include "FailingAllocations.h"
#include "LentEditFields.h"
#include "LentEditSession.h"
#include "runtime/ArrayNode.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

namespace Ykr::Fuzz::LentEdit {

/// The 3D PDF streams of a document, a list that goes back to its releaser.
void HoldStreams(Session& session) {
    Stream3DPDFArray streams;
    const YkrStatus status = (session.Byte() & 1U) != 0 ? Stream3DPDF::GetStreams("document.pdf", streams)
                                                        : Stream3DPDF::GetStreams("document.pdf", 1, streams);
    if (!Ykr::IsLoaded())
        ExpectNotLoaded(status, true, "a fetch of the 3D PDF streams");
    if (status == YkrStatusSuccess)
        ArrayHandler<Stream3DPDFArray>::HoldList(session, std::move(streams));
}

/// While nothing is loaded, or where it runs out of memory, an operation on a bill of materials changes neither array;
/// the reads after the step compare the rest with the twins. `when` says which.
void ExpectBomKept(const Thing* elements, const Thing* references, const char* when, const char* operation) {
    for (const Thing* const array : {elements, references}) {
        const std::uint32_t count = array ? array->handler->CountOf(*array) : 0;
        if (!array || count == array->countBefore)
            continue;
        std::fprintf(stderr, "%s, %s left an array of a bill of materials with %u elements, where it had %u.\n", when,
                     operation, count, array->countBefore);
        std::abort();
    }
}

/// Which of the arrays of a bill of materials hold a list that goes back to its releaser and element wrappers on it:
/// 1 the elements, 2 the references.
unsigned WrappedLists(const Thing* elements, const Thing* references) {
    const auto wrapped = [](const Thing* thing, const auto* array) {
        if (!thing)
            return false;
        const Detail::ArrayNode& node = Detail::NodeIn(Detail::Access::PrivateOf(*array));
        return node.releaser && node.firstChild;
    };
    const auto* const rows = elements ? static_cast<const PDF::Bom::ElementInfoArray*>(elements->object) : nullptr;
    const auto* const rowReferences =
        references ? static_cast<const PDF::NodesReferencesArray*>(references->object) : nullptr;
    return (wrapped(elements, rows) ? 1U : 0U) | (wrapped(references, rowReferences) ? 2U : 0U);
}

/// `operation()` on the arrays of a bill of materials, which keep their counts if it runs out of memory.
template <class Operation>
YkrStatus OnBom(const Thing* elements, const Thing* references, const char* name, Operation operation) {
    try {
        return operation();
    } catch (const std::bad_alloc& /*failed*/) {
        ExpectBomKept(elements, references, "After running out of memory", name);
        throw;
    }
}

/// The bill of materials of a model file on a new entity: two lists on one count that go back to their releasers,
/// into new arrays, or into held ones, whose twins then take a copy of what they hold. While nothing is loaded it
/// answers -201 and changes nothing.
void HoldBom(Session& session) {
    std::optional<SpareAllocations> preparing(std::in_place); // Only the library's call counts.
    const Asm::ModelFile modelFile(Fuzz::model.Add(YkrEntityTypeUnknown));
    const RW::ParamsPrcWriteHelper helper;
    const auto flag = static_cast<signed char>(session.Byte());
    const bool intoHeld = (session.Byte() & 1U) != 0;
    Thing* const elements = intoHeld ? session.PickLike(HandlerOf<PDF::Bom::ElementInfoArray>()) : nullptr;
    Thing* const references = intoHeld ? session.PickLike(HandlerOf<PDF::NodesReferencesArray>()) : nullptr;
    if (!elements || !references) {
        PDF::Bom::ElementInfoArray rows;
        PDF::NodesReferencesArray rowReferences;
        preparing.reset();
        const YkrStatus status = PDF::Bom::ElementInfo::GetBOMInfo(modelFile, helper, flag, rows, rowReferences);
        if (!Ykr::IsLoaded())
            ExpectNotLoaded(status, true, "GetBOMInfo()");
        ArrayHandler<PDF::Bom::ElementInfoArray>::HoldList(session, std::move(rows));
        ArrayHandler<PDF::NodesReferencesArray>::HoldList(session, std::move(rowReferences));
        return;
    }
    auto& rows = *static_cast<PDF::Bom::ElementInfoArray*>(elements->object);
    auto& rowReferences = *static_cast<PDF::NodesReferencesArray*>(references->object);
    session.ChangingBom(Session::BomChange::FetchedAnew, elements, references, WrappedLists(elements, references));
    session.MayFailInCall();
    preparing.reset();
    const YkrStatus status = OnBom(elements, references, "GetBOMInfo()", [&] {
        return PDF::Bom::ElementInfo::GetBOMInfo(modelFile, helper, flag, rows, rowReferences);
    });
    if (!Ykr::IsLoaded()) {
        ExpectBomKept(elements, references, "While nothing is loaded", "GetBOMInfo()");
        return ExpectNotLoaded(status, true, "GetBOMInfo() into held arrays");
    }
    *static_cast<PDF::Bom::ElementInfoArray*>(OnTwin(elements->twin)) = rows;
    *static_cast<PDF::NodesReferencesArray*>(references->twin) = rowReferences;
    const std::uint32_t referencesId = references->id;
    session.ArrayChanged(elements->id, ArrayChange::Assign);
    session.ArrayChanged(referencesId, ArrayChange::Assign);
}

/// Gives the lists of a bill of materials back early, from held arrays or new ones, and does the same to the twins,
/// which own their elements. Both arrays are then empty; but while nothing is loaded it answers -201 and changes
/// nothing, and the twins are left as they are.
void FreeBom(Session& session) {
    std::optional<SpareAllocations> preparing(std::in_place); // Only the library's call counts.
    const Thing* const elements = session.PickLike(HandlerOf<PDF::Bom::ElementInfoArray>());
    const Thing* const references = session.PickLike(HandlerOf<PDF::NodesReferencesArray>());
    const PDF::Bom::ElementInfoArray noRows;
    const PDF::NodesReferencesArray noReferences;
    const auto pair = [&](bool onTwin) {
        const auto object = [&](const Thing* thing) {
            return thing ? (onTwin ? OnTwin(thing->twin) : thing->object) : nullptr;
        };
        const auto* const rows = static_cast<const PDF::Bom::ElementInfoArray*>(object(elements));
        const auto* const rowReferences = static_cast<const PDF::NodesReferencesArray*>(object(references));
        return PDF::Bom::ElementInfo::FreeBOMInfo(rows ? *rows : noRows, rowReferences ? *rowReferences : noReferences);
    };
    const std::uint32_t elementsId = elements ? elements->id : 0;
    const std::uint32_t referencesId = references ? references->id : 0;
    session.ChangingBom(Session::BomChange::GivenBack, elements, references, WrappedLists(elements, references));
    session.MayFailInCall();
    preparing.reset();
    const YkrStatus status = OnBom(elements, references, "FreeBOMInfo()", [&] { return pair(false); });
    if (!Ykr::IsLoaded()) {
        ExpectBomKept(elements, references, "While nothing is loaded", "FreeBOMInfo()");
        return ExpectNotLoaded(status, true, "FreeBOMInfo()");
    }
    ExpectSame(pair(true) == status, "the status of giving back a bill of materials");
    for (const std::uint32_t id : {elementsId, referencesId}) {
        if (id == 0)
            continue;
        const Thing& array = *session.Find(id);
        ExpectSame(status != YkrStatusSuccess || array.handler->CountOf(array) == 0,
                   "whether a bill of materials was given back");
        session.ArrayChanged(id, ArrayChange::Assign);
    }
}

/// The hidden lines of a model file on a new entity, a list of items that goes back to its releaser, held whatever
/// the status, since the array takes what the SDK wrote.
void HoldHiddenLines(Session& session) {
    const Asm::ModelFile modelFile(Fuzz::model.Add(YkrEntityTypeUnknown));
    const Mkp::View view;
    const HLR::ViewPlane plane;
    HLR::RepresentationItemArray items;
    const YkrStatus status = (session.Byte() & 1U) != 0 ? modelFile.ComputeOrthoHLR(view, plane, items)
                                                        : modelFile.ComputeOrthoHLR(view, plane, HLR::Options(), items);
    if (!Ykr::IsLoaded())
        ExpectNotLoaded(status, modelFile.GetId() != nullptr, "a computation of hidden lines");
    ArrayHandler<HLR::RepresentationItemArray>::HoldList(session, std::move(items));
}

/// The results of a collision test, a list that goes back to its releaser.
void HoldCollisions(Session& session) {
    const CollisionParameter parameters;
    ArrayHandler<CollisionResultArray>::HoldList(session, parameters.Compute(CollisionGroup(), CollisionGroup()));
}

/// Starts the SDK again, ends its run, unloads it, or loads it where nothing is loaded. A byte w says how, and how
/// Restarted() numbers the way:
/// - while the SDK is loaded, w modulo 4 is 0 for a Terminate(), 1 or 2 for an Unload() and a Load() of an SDK that
///   stays initialised or of one that lost its state, each followed by an Initialize() where w is below 4, and 3 for
///   an Unload() alone; numbered w, or 3 for an Unload();
/// - while nothing is loaded, a Load() of an SDK that stayed initialised where w is odd, or of one that lost its state,
///   followed by an Initialize() where w modulo 8 is below 4; numbered 8 to 11.
/// Where the SDK runs, Initialize() answers that it runs already and goes on with the run. Nothing that is held ends:
/// a wrapper whose contents an ended run lent frees them itself.
void RestartSdk(Session& session) {
    const std::uint8_t way = session.Byte() % 8;
    const bool initializes = way < 4;
    if (!Ykr::IsLoaded()) {
        Fuzz::LoadPlayedSdk((way & 1U) != 0);
        session.Restarted(static_cast<std::uint8_t>(8 + (way & 1U) + (initializes ? 0 : 2)));
    } else if (way % 4 == 3) {
        Fuzz::UnloadPlayedSdk();
        return session.Restarted(3);
    } else {
        if (way % 4 == 0)
            Ykr::Terminate();
        else
            Fuzz::ReloadPlayedSdk(way % 4 == 1);
        session.Restarted(way);
    }
    if (!initializes)
        return;
    const YkrStatus expected = Fuzz::model.Running() ? YkrStatusAlreadyInitialized : YkrStatusSuccess;
    if (Ykr::Initialize() != expected)
        Fuzz::Fail("answered Initialize() otherwise than the state of the SDK says");
}

/// What a step may build.
constexpr void (*kBuilders[])(Session& session) = {
    &ObjectHandler<Crv::Nurbs>::Build,
    &ObjectHandler<Crv::PolyLine>::Build,
    &ObjectHandler<Surf::Nurbs>::Build,
    &ObjectHandler<Tess::Markup>::Build,
    &ObjectHandler<Tess::Tess3D>::Build,
    &ObjectHandler<Tess::Base>::Build,
    &ObjectHandler<Tess::Tess3DWire>::Build,
    &ObjectHandler<Topo::Shell>::Build,
    &ObjectHandler<Topo::Face>::Build,
    &ObjectHandler<Topo::Loop>::Build,
    &ObjectHandler<Asm::ProductOccurrence>::Build,
    &ObjectHandler<Asm::PartDefinition>::Build,
    &ObjectHandler<Misc::Attribute>::Build,
    &ObjectHandler<PDF::Layer>::Build,
    &ObjectHandler<HLR::RepresentationItem>::Build,
    &ObjectHandler<Tess::Face>::Build,
    &ObjectHandler<Misc::SingleAttribute>::Build,
    &ObjectHandler<MaterialAndVisualisationInfos>::Build,
    &ObjectHandler<Vector3d>::Build,
    &ObjectHandler<Misc::AttributeUnit>::Build,
    &ArrayHandler<DoubleArray>::Build,
    &ArrayHandler<UnsignedLongArray>::Build,
    &ArrayHandler<UTF8StringArray>::Build,
    &ArrayHandler<Vector3dArray>::Build,
    &ArrayHandler<Topo::FaceArray>::Build,
    &ArrayHandler<Tess::FaceArray>::Build,
    &ArrayHandler<Misc::SingleAttributeArray>::Build,
    &ArrayHandler<Misc::AttributeBasicUnitArray>::Build,
    &OwnTextHandler::Build,
    &VariantHandler::Build,
    &ObjectHandler<MD::FCF::DraftingRow>::Build,
    &ObjectHandler<PDF::Artwork3D>::Build,
    &HoldStreams,
    &HoldBom,
    &HoldHiddenLines,
    &HoldCollisions,
    &ObjectHandler<FRM::FeatureTree>::Build,
    &RichTextHandler::Build,
    &ObjectHandler<PDF::DataTable>::Build,
};

static_assert(std::size(kBuilders) <= kMaxBuilders);

void Session::Build() {
    const std::size_t builder = Byte() % std::size(kBuilders);
    Building(builder);
    if (MayBuild())
        kBuilders[builder](*this);
}

void Session::ActOnSdk(std::uint8_t step) {
    if ((step & 1U) == 0)
        return RestartSdk(*this);
    GivingBackBom();
    FreeBom(*this);
}

} // namespace Ykr::Fuzz::LentEdit

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Ykr::Fuzz::StartPlayedSdk();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ykr::Fuzz::model.Reset(data, size);
    bool restarted = false;
    {
        Ykr::Fuzz::LentEdit::Session session(Ykr::Fuzz::model.Cursor());
        for (std::size_t step = 0; step < Ykr::Fuzz::LentEdit::kMaxSteps && session.in.Left() != 0; ++step)
            session.Step();
        session.DestroyAll();
        restarted = session.RestartedSdk();
    }
    Ykr::Fuzz::model.ExpectAllBack();
    if (restarted) // The next input starts with the SDK loaded and started afresh.
        Ykr::Fuzz::StartPlayedSdkAfresh();
    return 0;
}
