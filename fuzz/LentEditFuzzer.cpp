// Plays the SDK from the fuzz input, as PlayedSdk.h says, and edits what it lends. The rest of the input, read between
// the fetches, is a sequence of steps, each of which builds a wrapper or applies one operation to something that the
// target holds: a wrapper, or a view, an element wrapper, a reference into a buffer or a text view that a wrapper
// handed out, or a list that an operation returned. After each step everything that is still alive is read back,
// every byte of the structure of a wrapper or view included, so that AddressSanitizer sees a dangling one. At the end
// of the input the wrappers are destroyed in an order that the input gives, after which the SDK must have back all
// that it lent, once.
//
// A step reads a byte s. From kFirstSdkStep up, one value in sixteen, s acts on the SDK itself, and since that holds
// nothing new it is taken whatever the target holds: an even s restarts the SDK or ends its run (RestartSdk() says
// how), an odd one gives a bill of materials back early. Else, with n things held, s modulo n + 1 equal to n builds: a
// byte chooses a class, and another how its wrapper is built (fetched on a new entity or on the handle of another
// wrapper, new, copied or moved from one held); or it fetches a list that belongs to no wrapper (the 3D PDF streams,
// the results of a collision test, the hidden lines or the bill of materials of a model file). Any other value chooses
// the thing to act on, whose handler reads a byte for the operation and then what the operation needs. A refetch may
// first let the SDK change the entity, so that counts change. Steps stop where the input ends, or after kMaxSteps.
// Holding a thing across a restart and acting on it afterwards may take no edge of the code that doing the same within
// one run does not take, so the target counts, where libFuzzer counts coverage, which kinds of things an input held
// across which way of restarting, which it acted on afterwards, and whether it gave back early a bill of materials held
// since before a restart (what the target counts for the fuzzer, in LentEditSession.h): an input that first reaches
// such a state is kept, and the fuzzer grows the steps that follow from there.
//
// The values are checked against two models after every step:
// - Each thing has a twin, to which every operation is applied as well: a wrapper fetched on a handle has a copy, which
//   owns its structure from the start; a list that an operation returned has a copy of the list; anything else is
//   built from the twins as the thing is from what the target holds, and a wrapper that the twins lend that way (on
//   a handle slot or a handle field) takes a copy of its structure when it is first held, if it has handed out
//   nothing yet, since taking the copy ends what it handed out. Every value that both show
//   must agree: handles, counts, elements, texts, rows, cells, what element wrappers and views read, and the status of
//   each fetch and commit. They differ on purpose in two ways: a copy makes an empty text null, so the two are one
//   value here; and a refetch fetches for the twin too, whose structure is lent like the other's until it takes a
//   copy again, which it does at once if it has handed out nothing.
// - A step keeps the elements of every plain array that it does not resize or rewrite, and a resize keeps the prefix,
//   which catches what both the lent wrapper and its twin lose.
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
// - a text view of an array slot lives until its array is assigned to, and across a resize, a copy into or a refetch
//   of the owner only while its slot is still there; it never reads outside its text;
// - a view that a getter returns by value (a control point of a NURBS surface) lives until the owner is assigned to,
//   moved or refetched, or its grid is reshaped;
// - a list that an operation returned lives until the target drops it, and goes back to its releaser exactly as it
//   was lent, whatever is written through its elements;
// - a restart of the SDK ends nothing: what an ended run lent is freed by the library itself, and the played SDK
//   refuses it; what the run going on lent goes back to it, after an Unload() and a Load() of an SDK that stayed
//   initialised too.

#include <Ykr/Ykr.h>

#include "LentEditFields.h"
#include "LentEditSession.h"

#include <cstdlib>
#include <iterator>
#include <utility>

namespace Ykr::Fuzz::LentEdit {

/// The 3D PDF streams of a document, a list that goes back to its releaser.
void HoldStreams(Session& session) {
    Stream3DPDFArray streams;
    const YkrStatus status = (session.Byte() & 1U) != 0 ? Stream3DPDF::GetStreams("document.pdf", streams)
                                                        : Stream3DPDF::GetStreams("document.pdf", 1, streams);
    if (status == YkrStatusSuccess)
        ArrayHandler<Stream3DPDFArray>::HoldList(session, std::move(streams));
}

/// The bill of materials of a model file on a new entity: two lists on one count that go back to their releasers,
/// into new arrays, or into held ones, whose twins then take a copy of what they hold.
void HoldBom(Session& session) {
    const Asm::ModelFile modelFile(Fuzz::model.Add(YkrEntityTypeUnknown));
    const RW::ParamsPrcWriteHelper helper;
    const auto flag = static_cast<signed char>(session.Byte());
    const bool intoHeld = (session.Byte() & 1U) != 0;
    Thing* const elements = intoHeld ? session.PickLike(HandlerOf<PDF::Bom::ElementInfoArray>()) : nullptr;
    Thing* const references = intoHeld ? session.PickLike(HandlerOf<PDF::NodesReferencesArray>()) : nullptr;
    if (!elements || !references) {
        PDF::Bom::ElementInfoArray rows;
        PDF::NodesReferencesArray rowReferences;
        PDF::Bom::ElementInfo::GetBOMInfo(modelFile, helper, flag, rows, rowReferences);
        ArrayHandler<PDF::Bom::ElementInfoArray>::HoldList(session, std::move(rows));
        ArrayHandler<PDF::NodesReferencesArray>::HoldList(session, std::move(rowReferences));
        return;
    }
    auto& rows = *static_cast<PDF::Bom::ElementInfoArray*>(elements->object);
    auto& rowReferences = *static_cast<PDF::NodesReferencesArray*>(references->object);
    PDF::Bom::ElementInfo::GetBOMInfo(modelFile, helper, flag, rows, rowReferences);
    *static_cast<PDF::Bom::ElementInfoArray*>(elements->twin) = rows;
    *static_cast<PDF::NodesReferencesArray*>(references->twin) = rowReferences;
    const std::uint32_t referencesId = references->id;
    session.ArrayChanged(elements->id, ArrayChange::Assign);
    session.ArrayChanged(referencesId, ArrayChange::Assign);
}

/// Gives the lists of a bill of materials back early, from held arrays or new ones, and does the same to the twins,
/// which own their elements. Both arrays are then empty.
void FreeBom(Session& session) {
    const Thing* const elements = session.PickLike(HandlerOf<PDF::Bom::ElementInfoArray>());
    const Thing* const references = session.PickLike(HandlerOf<PDF::NodesReferencesArray>());
    const PDF::Bom::ElementInfoArray noRows;
    const PDF::NodesReferencesArray noReferences;
    const auto pair = [&](bool onTwin) {
        const auto object = [&](const Thing* thing) {
            return thing ? (onTwin ? thing->twin : thing->object) : nullptr;
        };
        const auto* const rows = static_cast<const PDF::Bom::ElementInfoArray*>(object(elements));
        const auto* const rowReferences = static_cast<const PDF::NodesReferencesArray*>(object(references));
        return PDF::Bom::ElementInfo::FreeBOMInfo(rows ? *rows : noRows, rowReferences ? *rowReferences : noReferences);
    };
    const std::uint32_t elementsId = elements ? elements->id : 0;
    const std::uint32_t referencesId = references ? references->id : 0;
    session.GivingBackBom(elements, references);
    const YkrStatus status = pair(false);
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
    if ((session.Byte() & 1U) != 0)
        modelFile.ComputeOrthoHLR(view, plane, items);
    else
        modelFile.ComputeOrthoHLR(view, plane, HLR::Options(), items);
    ArrayHandler<HLR::RepresentationItemArray>::HoldList(session, std::move(items));
}

/// The results of a collision test, a list that goes back to its releaser.
void HoldCollisions(Session& session) {
    const CollisionParameter parameters;
    ArrayHandler<CollisionResultArray>::HoldList(session, parameters.Compute(CollisionGroup(), CollisionGroup()));
}

/// Starts the SDK again, or ends its run: a Terminate(), or an Unload() and a Load() of an SDK that stays initialised
/// or of one that lost its state, each followed by an Initialize() or not. Where the SDK runs, Initialize() answers
/// that it runs already and goes on with the run. Nothing that is held ends: a wrapper whose contents an ended run
/// lent frees them itself.
void RestartSdk(Session& session) {
    const std::uint8_t way = session.Byte() % kRestartWays;
    if (way % 3 == 0)
        Ykr::Terminate();
    else
        Fuzz::ReloadPlayedSdk(way % 3 == 1);
    session.Restarted(way);
    if (way >= 3)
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
};

void Session::Build() {
    const auto builder = kBuilders[Byte() % std::size(kBuilders)];
    if (MayBuild())
        builder(*this);
}

void Session::ActOnSdk(std::uint8_t step) { ((step & 1U) != 0 ? FreeBom : RestartSdk)(*this); }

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
    if (restarted) { // The next input starts with the SDK started afresh.
        Ykr::Terminate();
        if (Ykr::Initialize() != YkrStatusSuccess)
            std::abort();
    }
    return 0;
}
