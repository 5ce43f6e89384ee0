#include "LentEditSession.h"

#include "FailingAllocations.h"
#include "PlayedSdk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <typeinfo>

namespace Ykr::Fuzz::LentEdit {

namespace {

/// What the target counts for the fuzzer, in the section whose bytes libFuzzer reads as coverage.
struct ReachCounters {
    std::uint8_t heldAcrossRestart[kThingKinds][kRestartWays];
    std::uint8_t actedOnAfterRestart[kThingKinds][kRestartWays];
    /// Indexed by how it changes, and by which arrays were held before the restart: 1 the elements, 2 the references,
    /// 3 both.
    std::uint8_t bomChangedAfterRestart[2][4][kRestartWays];
    /// Indexed by what the step did (Session::stepKind), the kind of the allocation and its number in the step.
    std::uint8_t ranOut[kThingKinds + kMaxBuilders + 1][2][kCountedAllocations];
    /// A bill of materials given back early or fetched anew into held arrays, indexed by how it changes, by which
    /// arrays held a list with element wrappers on it (as below) and by whether the SDK was loaded.
    std::uint8_t bomChanged[2][4][2];
    /// Of a step that gave a bill of materials back early or fetched one anew into held arrays, indexed by how it
    /// changes, by which arrays held a list with element wrappers on it (1 the elements, 2 the references, 3 both), by
    /// the kind of the allocation and by its number in the step.
    std::uint8_t bomRanOut[2][4][2][kCountedAllocations];
    /// Of a step that swapped two elements, moved a wrapper out of an element or moved out of an array that a getter
    /// handed out, in which an allocation failed: indexed by the move (Session::ElementMove), by whether std::bad_alloc
    /// came out, by the kind of the allocation and by its number in the call.
    std::uint8_t movedRanOut[3][2][2][kCountedAllocations];
    /// A step that swapped two elements, indexed by whether they showed different values, which a swap that does
    /// nothing leaves as they were, and by whether an allocation failed in it.
    std::uint8_t swapped[2][2];
    /// A text view held across changes whose holder ended, indexed by the kind of the thing whose end took the holder:
    /// the element wrapper that it came through, or the array or the wrapper that held it.
    std::uint8_t viewLostHolder[kThingKinds];
    /// A text view of a slot of a holder that lives after a step, indexed by whether the target holds it across changes
    /// and by the kind of what the holder belongs to (the element or the wrapper whose array it is), or else of the
    /// holder: so that a view of a text array inside an element, which takes several steps to reach, counts apart.
    std::uint8_t viewOnSlotOf[2][kThingKinds];
    /// A text view of a slot that its holder, alive, does not have after a step, indexed by the kind of the holder.
    std::uint8_t viewOutlivedSlot[kThingKinds];
    /// A step that acted on a text view held across changes without its slot, indexed by whether its holder ended and
    /// by the operation.
    std::uint8_t actedOnViewWithoutSlot[2][kViewOperations];
};

__attribute__((used, section("__libfuzzer_extra_counters"))) ReachCounters reachCounters;

/// The standard library of GCC hashes the type's name, so a kind is the same in every process; one whose hash is of an
/// address would count the same states apart in each process.
std::size_t KindOf(const Thing& thing) { return typeid(*thing.handler).hash_code() % kThingKinds; }

/// The kind of allocation that the byte of a failing step chooses.
Fuzz::AllocationKind KindOf(std::uint8_t failing) {
    return (failing & 1U) != 0 ? Fuzz::AllocationKind::New : Fuzz::AllocationKind::Allocate;
}

void Count(std::uint8_t& counter) {
    if (counter != UINT8_MAX)
        ++counter;
}

} // namespace

UTF8String TextFrom(Session& session) {
    const std::uint8_t code = session.Byte();
    if (code == 0)
        return UTF8String(nullptr);
    std::string bytes(code % (kMaxLength + 1), '\0');
    session.in.Bytes(bytes.data(), bytes.size());
    return UTF8String(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

Variant VariantFrom(Session& session) {
    Variant value(static_cast<Variant::Type_t>(session.Byte() % 5));
    switch (value.GetType()) {
    case Variant::Int32:
        value.AsInt32() = session.in.Next<std::int32_t>();
        break;
    case Variant::Real:
        value.AsReal() = session.in.Next<double>();
        break;
    case Variant::Time:
        value.AsTime() = session.in.Next<std::int32_t>();
        break;
    case Variant::String:
        value.AsString() = TextFrom(session);
        break;
    default:
        break;
    }
    return value;
}

void ExpectNotLoaded(YkrStatus status, bool callsSdk, const char* operation) {
    if (!callsSdk || status == YkrStatusNotLoaded)
        return;
    std::fprintf(stderr, "While nothing is loaded, %s answered %d, not -201.\n", operation, status);
    std::abort();
}

void Session::ExpectValuesKept() const {
    const auto has = [](const std::vector<std::uint32_t>& ids, std::uint32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const auto& [id, before] : valuesBefore) {
        const auto held = things.find(id);
        if (held == things.end() || has(rewritten, id))
            continue;
        const std::string after = *held->second.handler->ValuesOf(held->second);
        const std::size_t kept = has(resized, id) ? std::min(before.size(), after.size()) : before.size();
        if (after.size() < kept || after.compare(0, kept, before, 0, kept) != 0) {
            std::fprintf(stderr, "A step lost values of an array that it was to keep.\n");
            std::abort();
        }
    }
}

void Session::Step() {
    valuesBefore.clear();
    resized.clear();
    rewritten.clear();
    for (auto& [id, thing] : things) {
        thing.countBefore = thing.handler->CountOf(thing);
        thing.handleBefore = thing.handler->HandleOf(thing);
        if (std::optional<std::string> values = thing.handler->ValuesOf(thing))
            valuesBefore.emplace(id, std::move(*values));
    }
    std::uint8_t step = Byte();
    failing.reset();
    while (step >= kFirstSdkStep && step % 4 == 3) {
        failing = Byte();
        step = Byte();
    }
    if (failing && !(step >= kFirstSdkStep && step % 2 == 0)) // A restart fails nothing.
        Fuzz::FailAllocation(KindOf(*failing), *failing >> 1U);
    bomChange.reset();
    elementMove.reset();
    Fuzz::model.MarkStep();
    bool ranOut = false;
    try {
        Act(step);
    } catch (const std::bad_alloc& /*failed*/) {
        if (!Fuzz::AllocationFailed())
            throw;
        ranOut = true;
    }
    Fuzz::StopFailingAllocations();
    if (failing && Fuzz::AllocationFailed()) {
        const auto kind = KindOf(*failing);
        const std::uint32_t counted = std::min<std::uint32_t>(*failing >> 1U, kCountedAllocations - 1);
        Count(reachCounters.ranOut[stepKind][static_cast<int>(kind)][counted]);
        if (bomChange)
            Count(reachCounters.bomRanOut[static_cast<int>(*bomChange)][bomWrapped][static_cast<int>(kind)][counted]);
        if (elementMove)
            Count(reachCounters
                      .movedRanOut[static_cast<int>(*elementMove)][ranOut ? 1 : 0][static_cast<int>(kind)][counted]);
    }
    if (elementMove == ElementMove::Swap)
        Count(reachCounters.swapped[swappedDiffer ? 1 : 0][failing && Fuzz::AllocationFailed() ? 1 : 0]);
    if (ranOut)
        ExpectNothingChanged();
    for (const auto& [id, thing] : things)
        thing.handler->Read(thing);
    ExpectViewsShowTheirSlots();
    ExpectValuesKept();
}

void Session::ExpectViewsShowTheirSlots() {
    for (const auto& [id, view] : things) {
        if (view.slotView == SlotView::None || view.slotView == SlotView::Unfollowed)
            continue;
        std::optional<const char*> slot;
        std::optional<const char*> twinSlot;
        if (view.slotView != SlotView::HolderGone) {
            const Thing& holder = things.at(view.parent);
            const Thing& owner = holder.parent != 0 ? things.at(holder.parent) : holder;
            Count(reachCounters.viewOnSlotOf[view.slotView == SlotView::Held ? 1 : 0][KindOf(owner)]);
            slot = holder.handler->TextInSlot(holder, view.index, false);
            twinSlot = holder.handler->TextInSlot(holder, view.index, true);
            if (!slot)
                Count(reachCounters.viewOutlivedSlot[KindOf(holder)]);
        }
        view.handler->ExpectShows(view, slot, twinSlot);
    }
}

void Session::ActingOnView(const Thing& view, bool hasSlot, std::uint8_t operation) {
    if (!hasSlot)
        Count(reachCounters
                  .actedOnViewWithoutSlot[view.slotView == SlotView::HolderGone ? 1 : 0][operation % kViewOperations]);
}

void Session::Remove(std::uint32_t id, bool ends) {
    RemoveTree(id, ends ? std::optional<std::size_t>(KindOf(things.at(id))) : std::nullopt);
}

void Session::RemoveTree(std::uint32_t id, std::optional<std::size_t> endedKind) {
    for (const std::uint32_t childId : ChildrenOf(id)) {
        Thing& child = things.at(childId);
        if (child.slotView != SlotView::Held) {
            RemoveTree(childId, endedKind);
        } else if (!endedKind) {
            Unfollow(childId);
        } else {
            child.slotView = SlotView::HolderGone;
            child.parent = 0;
            Count(reachCounters.viewLostHolder[*endedKind]);
        }
    }
    things.erase(id);
}

void Session::MayFailInCall() {
    const std::uint8_t choice = Byte();
    if (failing || (choice & 0x80U) == 0)
        return;
    failing = static_cast<std::uint8_t>(choice & 0x1fU);
    Fuzz::FailAllocation(KindOf(*failing), *failing >> 1U);
}

void Session::Act(std::uint8_t step) {
    if (step >= kFirstSdkStep) {
        ActOnSdk(step);
    } else if (const std::size_t choice = step % (things.size() + 1); choice == things.size()) {
        Build();
    } else {
        Thing& thing = std::next(things.begin(), static_cast<std::ptrdiff_t>(choice))->second;
        stepKind = KindOf(thing);
        if (HeldBeforeRestart(thing))
            Count(reachCounters.actedOnAfterRestart[KindOf(thing)][lastRestartWay]);
        thing.handler->Act(*this, thing);
    }
}

void Session::ExpectNothingChanged() {
    resized.clear(); // Every plain array keeps all its values.
    rewritten.clear();
    for (const auto& [id, thing] : things) {
        const std::uint32_t count = thing.handler->CountOf(thing);
        if (thing.handler->IsArray() && count != thing.countBefore) {
            std::fprintf(stderr, "A step that ran out of memory left an array with %u elements, where it had %u.\n",
                         count, thing.countBefore);
            std::abort();
        }
    }
    if (Fuzz::model.BackSinceMark())
        Fuzz::Fail("gave back or freed, in a step that ran out of memory, what the SDK had lent before the step");
}

void Session::Restarted(std::uint8_t way) {
    ++restarts;
    lastRestartWay = way;
    for (const auto& [id, thing] : things) {
        if (!thing.movedFrom)
            Count(reachCounters.heldAcrossRestart[KindOf(thing)][way]);
    }
}

void Session::ChangingBom(BomChange change, const Thing* elements, const Thing* references, unsigned wrappedLists) {
    const auto heldBefore = [this](const Thing* array) { return array && HeldBeforeRestart(*array); };
    const unsigned arraysHeldBefore = (heldBefore(elements) ? 1U : 0U) | (heldBefore(references) ? 2U : 0U);
    if (arraysHeldBefore != 0)
        Count(reachCounters.bomChangedAfterRestart[static_cast<int>(change)][arraysHeldBefore][lastRestartWay]);
    bomChange = change;
    bomWrapped = wrappedLists;
    Count(reachCounters.bomChanged[static_cast<int>(change)][bomWrapped][Ykr::IsLoaded() ? 1 : 0]);
}

void Session::DestroyAll() {
    while (!things.empty()) {
        Thing* const next = Pick([](const Thing& thing) { return thing.origin == Origin::Standalone; });
        if (!next)
            break;
        Drop(next->id);
    }
}

} // namespace Ykr::Fuzz::LentEdit
