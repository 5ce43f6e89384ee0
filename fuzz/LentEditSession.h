#pragma once

// What the lent-edit target holds for one input, and the rules by which it drops what an operation ended.

#include <Ykr/Ykr.h>

#include "FuzzInput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ykr::Fuzz::LentEdit {

constexpr std::size_t kMaxSteps = 64;
constexpr std::size_t kMaxThings = 80;
constexpr std::size_t kMaxStandalone = 8;
constexpr std::uint32_t kMaxLength = 8;
/// The first value of a step's byte that acts on the SDK, or on the step that follows, rather than on a thing.
constexpr std::uint8_t kFirstSdkStep = 0xf0;
/// The room for kinds of things in what the target counts for the fuzzer: the hash of a handler's type, modulo a prime
/// in which the handlers that the target has today each have a counter of their own.
constexpr std::size_t kThingKinds = 2039;
/// The ways in which a step may restart the SDK, end its run, unload it or load it again, as RestartSdk() numbers them.
constexpr std::uint8_t kRestartWays = 12;
/// The most builders that a step may choose from.
constexpr std::size_t kMaxBuilders = 64;
/// The allocations of a step that the target tells apart where one of them fails, for the fuzzer; those beyond count as
/// the last.
constexpr std::uint32_t kCountedAllocations = 64;
/// The operations on a text view that the target tells apart, for the fuzzer.
constexpr std::size_t kViewOperations = 11;

class Handler;

/// How the target follows a text view that the library handed out on a slot of its holder, the view's parent.
enum class SlotView : std::uint8_t {
    None,            ///< Not such a view: a view of a text of the target's own.
    DroppedWithSlot, ///< Dropped where its slot may go, as by a caller who lets no view outlive its field.
    Held,            ///< Held across every change: it reads its slot, or no text while its holder has no such slot.
    HolderGone,      ///< Its holder ended: it reads no text and refuses writes, whatever comes to the slot.
    Unfollowed,      ///< Its holder was moved, or let go by the target: it is only read, and compared with its twin.
};

/// How a thing came to be held.
enum class Origin : std::uint8_t {
    Standalone, ///< Built by the target, which owns it.
    Field,      ///< A getter of its parent returned it by reference: a view, or a reference into a buffer.
    Referenced, ///< The wrapper that a getter of a handle field of its parent returned.
    ByValue,    ///< A getter of its parent returned it by value, as a view; the target owns the object.
    Element,    ///< An element of its parent, an array.
};

/// Something that the target holds, and reads after every step.
struct Thing {
    std::uint32_t id = 0;
    const Handler* handler = nullptr;
    void* object = nullptr;
    /// What the target owns: a wrapper that it built, or what a getter returned by value.
    std::shared_ptr<void> owned;
    /// The same thing on the twins, to which every operation is applied as well; owned as `object` is.
    void* twin = nullptr;
    std::shared_ptr<void> twinOwned;
    std::uint32_t parent = 0; ///< 0 for none.
    Origin origin = Origin::Standalone;
    std::uint32_t field = 0; ///< Which field of the parent gave it.
    std::uint32_t index = 0; ///< Its element, slot or row in the parent.
    std::uint32_t group = 0; ///< The arrays of one parent on one count share a group that is not 0.
    bool movedFrom = false;
    /// How many times the input had restarted the SDK when it, or its parent, was first held.
    std::uint32_t restartsWhenHeld = 0;
    std::uint32_t countBefore = 0;    ///< The number of elements of an array before the current operation.
    YkrHandle handleBefore = nullptr; ///< The handle of an entity wrapper before the current operation.
    /// For a text view that the library handed out on slot `index` of its parent, which it finds anew at every use.
    /// One that lost its holder or that the target no longer follows has no parent.
    SlotView slotView = SlotView::None;

    /// Whether the target itself owns the object, so that a move out of it may leave it empty.
    bool IsOwnedHere() const { return origin == Origin::Standalone || origin == Origin::ByValue; }
};

class Session;

/// What the target does with one kind of thing.
class Handler {
public:
    Handler() = default;
    Handler(const Handler& other) = delete;
    Handler& operator=(const Handler& other) = delete;
    virtual ~Handler() = default;

    /// Reads the thing and its twin, and aborts where they show different values.
    virtual void Read(const Thing& thing) const = 0;
    virtual void Act(Session& session, Thing& thing) const = 0;
    /// The number of elements of an array; 0 for any other thing.
    virtual std::uint32_t CountOf(const Thing& /*thing*/) const { return 0; }
    /// The handle of an entity wrapper; null for any other thing.
    virtual YkrHandle HandleOf(const Thing& /*thing*/) const { return nullptr; }
    /// Two things with the same handler and identity are one.
    virtual const void* IdentityOf(const Thing& thing) const { return thing.object; }
    virtual bool IsArray() const { return false; }
    /// The bytes of the elements of a plain array, for the values that a step must keep; none for any other thing.
    virtual std::optional<std::string> ValuesOf(const Thing& /*thing*/) const { return std::nullopt; }
    /// For a thing that hands out text views of its slots: the text of slot `slot` as a view built on it now reads it,
    /// of the twin where `ofTwin` says; none where the thing has no such slot now, or hands out no such views.
    virtual std::optional<const char*> TextInSlot(const Thing& /*holder*/, std::uint32_t /*slot*/,
                                                  bool /*ofTwin*/) const {
        return std::nullopt;
    }
    /// For a text view of a slot: aborts unless the view shows `slot`, what its holder holds there now, and its twin
    /// `twinSlot`; none for a slot that the holder does not have, and for a holder that ended.
    virtual void ExpectShows(const Thing& /*view*/, std::optional<const char*> /*slot*/,
                             std::optional<const char*> /*twinSlot*/) const {}
};

/// What the target holds for one input, and the rules by which it drops what an operation ended.
class Session {
public:
    explicit Session(Fuzz::Input& input) : in(input) {}
    Session(const Session& other) = delete;
    Session& operator=(const Session& other) = delete;

    Fuzz::Input& in;

    std::uint8_t Byte() { return in.Next<std::uint8_t>(); }
    std::uint32_t Length() { return Byte() % (kMaxLength + 1); }

    Thing* Find(std::uint32_t id) {
        const auto found = things.find(id);
        return found == things.end() ? nullptr : &found->second;
    }

    /// Holds a thing, or finds the same one held already; 0 once the target holds as much as it may.
    std::uint32_t Add(Thing thing) {
        const void* const identity = thing.handler->IdentityOf(thing);
        for (const auto& [id, held] : things) {
            if (held.handler == thing.handler && held.parent == thing.parent && !held.movedFrom &&
                held.handler->IdentityOf(held) == identity)
                return id;
        }
        if (things.size() >= kMaxThings)
            return 0;
        thing.id = nextId++;
        const Thing* const parent = Find(thing.parent);
        thing.restartsWhenHeld = parent ? parent->restartsWhenHeld : restarts;
        thing.countBefore = thing.handler->CountOf(thing);
        thing.handleBefore = thing.handler->HandleOf(thing);
        return things.emplace(thing.id, std::move(thing)).first->first;
    }

    /// A thing that `accepted` accepts, chosen by a byte; null if there is none.
    template <class Accept> Thing* Pick(Accept accepted) {
        std::vector<Thing*> candidates;
        for (auto& [id, thing] : things) {
            if (accepted(thing))
                candidates.push_back(&thing);
        }
        const std::uint8_t choice = Byte();
        return candidates.empty() ? nullptr : candidates[choice % candidates.size()];
    }

    /// A thing of the same kind, to take contents from.
    Thing* PickLike(const Handler& handler) {
        return Pick([&](const Thing& thing) { return thing.handler == &handler && !thing.movedFrom; });
    }

    bool MayBuild() const {
        std::size_t standalone = 0;
        for (const auto& [id, thing] : things)
            standalone += thing.origin == Origin::Standalone ? 1 : 0;
        return standalone < kMaxStandalone && things.size() < kMaxThings;
    }

    void Step();
    void DestroyAll();
    /// Whether the input has restarted the SDK or ended its run.
    bool RestartedSdk() const { return restarts != 0; }

    /// @name What the target counts for the fuzzer
    /// States of an input that may take no edge of the code of their own, counted where libFuzzer counts coverage (its
    /// extra counters), so that an input that reaches one first is kept and grown into the steps that follow: a thing
    /// of one kind held across a restart of one way, an operation on a thing held since before the last restart, and a
    /// bill of materials given back early from arrays held since before it, or fetched anew into them, each by the way
    /// of the last restart. An Unload() is a restart of its own way, so that what is held and acted on while nothing is
    /// loaded counts apart. Also which allocation of a step failed, by what the step did: failing one allocation of an
    /// operation or another may leave through the same edges of the code, as where the operation calls one function
    /// for each of two lists, though it stops at another point. A bill of materials given back early or fetched anew
    /// into held arrays counts by which of them held a list with element wrappers on it too, since such a list
    /// allocates to go back or to take new elements where one without wrappers need not, both where it runs out of
    /// memory and where it does not.
    /// @{
    /// The input restarted the SDK, ended its run, unloaded it or loaded it, in the way that RestartSdk() numbers
    /// `way`.
    void Restarted(std::uint8_t way);
    enum class BomChange : std::uint8_t { GivenBack, FetchedAnew };
    /// A bill of materials is to be given back early from these arrays, or fetched anew into them; either may be null.
    /// `wrappedLists` says which of them hold a list that goes back to its releaser and element wrappers on it: 1 the
    /// elements, 2 the references.
    void ChangingBom(BomChange change, const Thing* elements, const Thing* references, unsigned wrappedLists);
    /// The step builds with the builder numbered `builder`, or gives a bill of materials back early.
    void Building(std::size_t builder) { stepKind = kThingKinds + builder; }
    void GivingBackBom() { stepKind = kThingKinds + kMaxBuilders; }
    enum class ElementMove : std::uint8_t { Swap, MoveOut, ArrayMoveOut };
    /// The step swaps two elements of an array, which show different values where `differ`, moves a wrapper out of an
    /// element, or moves out of an array that a getter handed out: for a move that must copy, which allocation of the
    /// call failed, and whether std::bad_alloc came out, are counted apart, and for a swap whether the values differ.
    void MovingElements(ElementMove move, bool differ = false) {
        elementMove = move;
        swappedDiffer = differ;
    }
    /// A step acts on a text view, with the operation that TextViewHandler numbers `operation`: one on a view held
    /// across changes that has no slot counts by whether its holder ended.
    void ActingOnView(const Thing& view, bool hasSlot, std::uint8_t operation);
    /// @}

    /// Where the step fails no allocation yet, a byte may choose one of the first allocations of the library's call
    /// that follows to fail: one in two values do, of operator new where the value is odd, numbered by its bits 1 to 4.
    /// For the steps whose calls allocate only in a narrow state, which a failing step before them would seldom meet.
    void MayFailInCall();

    /// An operation wrote into an array through a reference, or may have changed it in a way that the target does not
    /// follow: its values are not checked against those before the step.
    void Rewritten(std::uint32_t id) { rewritten.push_back(id); }

    /// @name What an operation did
    /// Each drops what the operation ended, and keeps the rest. A text view of a slot that the target holds across
    /// changes is not dropped with its holder: where the library ended the holder, the view must read no text from
    /// then on; where the holder was moved or let go, the view is only read.
    /// @{
    /// The target lets the thing go, and all that came from it; a thing that it built is destroyed, which ends what
    /// came from it.
    void Drop(std::uint32_t id) { Remove(id, things.at(id).origin == Origin::Standalone); }

    /// The library ended the thing, and all that came from it.
    void End(std::uint32_t id) { Remove(id, true); }

    /// All that came from the thing goes: it was moved to or from, and what it handed out shows what the target does
    /// not follow.
    void DropBelow(std::uint32_t id) {
        for (const std::uint32_t child : ChildrenOf(id))
            Remove(child, false);
    }

    /// Whatever is held on an object that the library destroyed goes, whichever thing it was reached through.
    void DropObject(const void* object) {
        std::vector<std::uint32_t> held;
        for (const auto& [id, thing] : things) {
            if (thing.object == object)
                held.push_back(id);
        }
        for (const std::uint32_t id : held) {
            if (things.count(id) != 0)
                End(id);
        }
    }

    /// What one field of `parent` gave in one way ended.
    void DropField(std::uint32_t parent, Origin origin, std::uint32_t field) {
        for (const std::uint32_t child : ChildrenOf(parent)) {
            const Thing& thing = things.at(child);
            if (thing.origin == origin && thing.field == field)
                End(child);
        }
    }

    /// The child that one field of `parent` gave in one way, if it is held.
    Thing* FindField(std::uint32_t parent, Origin origin, std::uint32_t field) {
        for (auto& [id, thing] : things) {
            if (thing.parent == parent && thing.origin == origin && thing.field == field)
                return &thing;
        }
        return nullptr;
    }

    enum class Change : std::uint8_t { Copy, Refetch };

    /// The contents of an object were replaced as a whole. A text view of one of its slots shows what the new contents
    /// hold there.
    void Replaced(std::uint32_t id, Change change) {
        for (const std::uint32_t childId : ChildrenOf(id)) {
            const Thing& child = things.at(childId);
            if (child.handler->IsArray())
                ArrayChanged(childId, change == Change::Copy ? ArrayChange::OwnerCopied : ArrayChange::OwnerRefetched);
            else if (child.slotView == SlotView::Held)
                continue;
            else if (child.origin == Origin::ByValue)
                Drop(childId);
            else if (change == Change::Copy)
                End(childId);
            else
                Replaced(childId, change);
        }
    }

    enum class ArrayChange : std::uint8_t {
        Resize,
        Assign,
        Moved,          ///< Moved into or out of, which may hand its cells to the other array.
        OwnerCopied,    ///< The array's owner was assigned to as a whole.
        OwnerRefetched, ///< The array's owner was refetched.
    };

    /// An array was resized, assigned to or moved, or its owner's contents were replaced. A text view of one of its
    /// slots that the target holds across changes shows what the array holds there now, and no text while the array
    /// has no such slot; after a move it is no longer followed.
    void ArrayChanged(std::uint32_t id, ArrayChange change) {
        Thing& array = things.at(id);
        const std::uint32_t count = array.handler->CountOf(array);
        const bool countChanged = array.countBefore != count;
        array.countBefore = count; // Seen to, so that a sibling that changed with it does not come back to it.
        const bool byOwner = change == ArrayChange::OwnerCopied || change == ArrayChange::OwnerRefetched;
        (change == ArrayChange::Resize ? resized : rewritten).push_back(id);
        if (change != ArrayChange::Resize || countChanged) {
            for (const std::uint32_t childId : ChildrenOf(id)) {
                const Thing& child = things.at(childId);
                if (child.origin == Origin::Element)
                    ElementChanged(childId, change, countChanged);
                else if (child.slotView == SlotView::Held) {
                    if (change == ArrayChange::Moved)
                        Unfollow(childId);
                } else if (!(child.origin == Origin::ByValue && child.index < count && change != ArrayChange::Assign &&
                             change != ArrayChange::Moved))
                    Drop(childId); // A reference into the buffer, or a text view of a slot that is not to stay.
            }
        }
        const Thing& changed = things.at(id);
        if (byOwner || changed.group == 0)
            return;
        // A change of the count, even of an array that reads as empty, changes the arrays on the same count.
        for (const std::uint32_t siblingId : ChildrenOf(changed.parent)) {
            const Thing& sibling = things.at(siblingId);
            if (sibling.group == changed.group && sibling.handler->IsArray() &&
                sibling.countBefore != sibling.handler->CountOf(sibling))
                ArrayChanged(siblingId, ArrayChange::Resize);
        }
    }

    /// An element wrapper ends with a change of its array's count and with an assignment to the array's owner. An
    /// assignment of as many elements, or a refetch that keeps the count, points it at its slot's new contents: a
    /// wrapper on a handle slot whose handle changed shows the new entity as a new wrapper would, and loses what it
    /// handed out, as a copy into it does; one on a record is refetched with its owner.
    void ElementChanged(std::uint32_t id, ArrayChange change, bool countChanged) {
        const Thing& element = things.at(id);
        if (countChanged || change == ArrayChange::OwnerCopied)
            End(id);
        else if (change != ArrayChange::OwnerRefetched)
            Replaced(id, Change::Copy);
        else if (element.handler->HandleOf(element) != element.handleBefore)
            Replaced(id, Change::Copy);
        else if (!element.handler->HandleOf(element))
            Replaced(id, Change::Refetch);
    }

    /// Two elements of an array exchanged their values: what their wrappers handed out goes, as after a move.
    void ElementsMoved(std::uint32_t array, std::uint32_t first, std::uint32_t second) {
        for (const std::uint32_t childId : ChildrenOf(array)) {
            const Thing& child = things.at(childId);
            if (child.origin == Origin::Element && (child.index == first || child.index == second))
                DropBelow(childId);
        }
    }

    /// A text was written through a view: pointers into it go.
    void TextWritten(std::uint32_t holder, std::uint32_t slot) {
        for (const std::uint32_t childId : ChildrenOf(holder)) {
            const Thing& child = things.at(childId);
            if (child.origin == Origin::Field && child.index == slot && !child.handler->IsArray())
                Drop(childId);
        }
    }
    /// @}

private:
    std::vector<std::uint32_t> ChildrenOf(std::uint32_t parent) const {
        std::vector<std::uint32_t> children;
        for (const auto& [id, thing] : things) {
            if (thing.parent == parent && parent != 0)
                children.push_back(id);
        }
        return children;
    }

    /// The thing goes, and all that came from it; where `ends`, the library ended them. The text views held across
    /// changes among them stay held: they lose their holder where it ended, and are no longer followed where not.
    void Remove(std::uint32_t id, bool ends);
    /// The same, with the kind of the thing whose end took the views, for what the target counts, where it ended.
    void RemoveTree(std::uint32_t id, std::optional<std::size_t> endedKind);
    void Unfollow(std::uint32_t view) {
        things.at(view).slotView = SlotView::Unfollowed;
        things.at(view).parent = 0;
    }
    /// After every step: each text view of a slot shows what its holder holds there now, or no text.
    void ExpectViewsShowTheirSlots();

    void Act(std::uint8_t step);
    void Build();
    void ActOnSdk(std::uint8_t step);
    /// After a step that ran out of memory: every array that is held has as many elements as before it, and the SDK
    /// got nothing back that it lent before the step. The reads that follow compare the rest with the twins, which the
    /// step did not reach.
    void ExpectNothingChanged();
    bool HeldBeforeRestart(const Thing& thing) const { return thing.restartsWhenHeld != restarts; }
    void ExpectValuesKept() const;

    std::map<std::uint32_t, Thing> things;
    /// The model of the values that no operation may lose: the elements of each plain array before the step, which
    /// the step keeps but for the arrays that it resized (which keep their prefix) or rewrote.
    std::map<std::uint32_t, std::string> valuesBefore;
    std::vector<std::uint32_t> resized;
    std::vector<std::uint32_t> rewritten;
    std::uint32_t nextId = 1;
    std::uint32_t restarts = 0;
    std::uint8_t lastRestartWay = 0;
    /// What the step does, for what the target counts: the kind of the thing that it acts on, else kThingKinds plus
    /// the number of its builder, else kThingKinds plus kMaxBuilders where it gives a bill of materials back early.
    std::size_t stepKind = 0;
    /// Whether the step changes a bill of materials, as ChangingBom() says, and which of its arrays held a list with
    /// element wrappers on it then: 1 the elements, 2 the references.
    std::optional<BomChange> bomChange;
    unsigned bomWrapped = 0;
    /// Whether the step moves elements, as MovingElements() says.
    std::optional<ElementMove> elementMove;
    bool swappedDiffer = false;
    /// What the step fails, as the byte before it chose, or MayFailInCall().
    std::optional<std::uint8_t> failing;
};

using Change = Session::Change;
using ArrayChange = Session::ArrayChange;

/// @name Values from the input
/// @{

/// Null, or up to kMaxLength bytes.
UTF8String TextFrom(Session& session);

Variant VariantFrom(Session& session);
/// @}

/// While nothing is loaded, an operation that would call the SDK answers -201. `operation` names it for the report.
void ExpectNotLoaded(YkrStatus status, bool callsSdk, const char* operation);

} // namespace Ykr::Fuzz::LentEdit
