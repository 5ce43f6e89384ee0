#include "runtime/Lent.h"

#include "runtime/ArrayNode.h"
#include "runtime/Node.h"

#include <Ykr/Library.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

namespace Ykr::Detail {

LentLedger::LentLedger(const Layout& element, const void* elements, std::size_t count) : contentsLayout(element) {
    for (std::size_t index = 0; index < count; ++index) {
        ForEachOwnedBlock(element, FieldAt(elements, index * element.size),
                          [this](const void* block, std::size_t size) {
                              blocks.push_back({static_cast<const char*>(block), size});
                          });
    }
    std::sort(blocks.begin(), blocks.end(),
              [](const Block& first, const Block& second) { return std::less<>()(first.begin, second.begin); });
}

LentLedger::LentLedger(const Layout& layout, const void* contents) : LentLedger(layout, contents, 1) {}

bool LentLedger::IsLent(const void* block) const {
    const auto found =
        std::lower_bound(blocks.begin(), blocks.end(), static_cast<const char*>(block),
                         [](const Block& lent, const char* address) { return std::less<>()(lent.begin, address); });
    return found != blocks.end() && found->begin == block;
}

bool LentLedger::LiesInLentBlock(const void* address) const {
    const auto* const byte = static_cast<const char*>(address);
    const auto after = std::upper_bound(blocks.begin(), blocks.end(), byte, [](const char* wanted, const Block& lent) {
        return std::less<>()(wanted, lent.begin);
    });
    if (after == blocks.begin())
        return false;
    const Block& candidate = *std::prev(after);
    return std::less<>()(byte, candidate.begin + candidate.size);
}

void LentLedger::RememberContents(const void* contents) {
    if (contentsBytes.empty()) {
        const auto* const bytes = static_cast<const char*>(contents);
        contentsBytes.assign(bytes, bytes + contentsLayout.size);
    }
}

void LentLedger::RememberRecord(const Layout& layout, void* record) {
    if (records.find(record) == records.end()) {
        const auto* const bytes = static_cast<const char*>(record);
        records.emplace(record, Remembered{&layout, {bytes, bytes + layout.size}});
    }
}

void LentLedger::RememberBytes(void* block, std::size_t blockSize, std::size_t offset, std::size_t size) {
    auto* const bytes = static_cast<char*>(block);
    for (std::size_t piece = offset - offset % kPieceKeptAside; piece < offset + size; piece += kPieceKeptAside) {
        char* const start = bytes + piece;
        if (writtenInPlace.find(start) == writtenInPlace.end())
            writtenInPlace.emplace(start,
                                   std::vector<char>(start, start + std::min(kPieceKeptAside, blockSize - piece)));
    }
}

const void* LentLedger::FormerBytes(const Layout& layout, const void* record) const noexcept {
    const auto found = records.find(record);
    return found != records.end() && found->second.layout == &layout ? found->second.bytes.data() : nullptr;
}

void LentLedger::PutBack(const std::vector<const void*>& taken) noexcept {
    for (const void* const record : taken) {
        const auto found = records.find(record);
        std::memcpy(found->first, found->second.bytes.data(), found->second.bytes.size());
        records.erase(found);
    }
}

namespace {

/// Frees the buffers of a record that are no longer those that it held as lent, `lent`.
void ReleaseOwnBuffers(const Layout& layout, void* record, const void* lent) noexcept {
    for (const Buffer* buffer = layout.end(); buffer != layout.begin();) {
        --buffer;
        if (LoadPointer(FieldAt(record, buffer->pointer)) != LoadPointer(FieldAt(lent, buffer->pointer)))
            ReleaseBuffer(*buffer, record);
    }
}

/// The same, and puts its lent bytes back.
void ReleaseOwnAndPutBack(const Layout& layout, void* record, const void* lent) noexcept {
    ReleaseOwnBuffers(layout, record, lent);
    std::memcpy(record, lent, layout.size);
}

} // namespace

void LentLedger::Restore(void* contents) noexcept {
    // What the library put anywhere is its own through and through, so no record's buffers hold another's.
    for (auto& [record, entry] : records)
        ReleaseOwnAndPutBack(*entry.layout, record, entry.bytes.data());
    if (!contentsBytes.empty())
        ReleaseOwnAndPutBack(contentsLayout, contents, contentsBytes.data());
    for (auto& [block, bytes] : writtenInPlace)
        std::memcpy(block, bytes.data(), bytes.size());
    records.clear();
    contentsBytes.clear();
    writtenInPlace.clear();
}

bool GiveBackToSdk(const Class& type, void* contents, SdkRun lentIn) noexcept {
    if (!IsSdkRunning(lentIn))
        return false;
    type.get(nullptr, contents);
    return true;
}

namespace {

using LedgerMap = std::map<const void*, std::unique_ptr<LentLedger>>;

/// The ledgers of the nodes that keep one, by node, and those begun for contents that are not yet a node's, by the key
/// of whoever began them: only fetched contents that were written into have one, so a node goes without the room for
/// it. Never destroyed, since wrappers with static storage may go at exit. An empty map holds no memory, so the first
/// call allocates nothing, also where it comes from a function that cannot fail.
LedgerMap& Ledgers() noexcept {
    alignas(LedgerMap) static unsigned char storage[sizeof(LedgerMap)];
    static LedgerMap* const ledgers = new (storage) LedgerMap;
    return *ledgers;
}

/// Kept out of line, so that a node that nothing wrote into goes without its cost.
[[gnu::cold, gnu::noinline]] void RestoreFromLedger(Node& node, void* contents) noexcept {
    node.keepsLedger = false;
    const std::unique_ptr<LentLedger> ledger = std::move(Ledgers().extract(&node).mapped());
    ledger->Restore(contents);
}

/// Puts back all that the node's contents held as lent, and frees what the library put in its place. `contents` is
/// where the node's record lies now.
void RestoreLent(Node& node, void* contents) noexcept {
    if (node.keepsLedger)
        RestoreFromLedger(node, contents);
}

} // namespace

bool ReturnToSdk(Node& node, void* contents) noexcept {
    RestoreLent(node, contents);
    const SdkRun lentIn = std::exchange(node.lentIn, 0);
    return lentIn != 0 && GiveBackToSdk(*node.type, contents, lentIn);
}

void SwapLending(Node& first, Node& second) noexcept {
    std::swap(first.lentIn, second.lentIn);
    if (!first.keepsLedger && !second.keepsLedger)
        return;
    auto& ledgers = Ledgers();
    auto toSecond = ledgers.extract(&first); // Moving an entry of a map allocates nothing.
    auto toFirst = ledgers.extract(&second);
    if (toSecond) {
        toSecond.key() = &second;
        ledgers.insert(std::move(toSecond));
    }
    if (toFirst) {
        toFirst.key() = &first;
        ledgers.insert(std::move(toFirst));
    }
    std::swap(first.keepsLedger, second.keepsLedger);
}

LentLedger& PendingLedger(const void* key, const Layout& layout, const void* contents) {
    auto& ledgers = Ledgers();
    const auto found = ledgers.find(key);
    if (found != ledgers.end())
        return *found->second;
    auto ledger = std::make_unique<LentLedger>(layout, contents);
    LentLedger& begun = *ledger;
    ledgers.emplace(key, std::move(ledger));
    return begun;
}

void AdoptPendingLedger(const void* key, Node& node) noexcept {
    auto& ledgers = Ledgers();
    auto entry = ledgers.extract(key);
    if (!entry)
        return;
    entry.key() = &node; // Moving an entry of a map allocates nothing.
    ledgers.insert(std::move(entry));
    node.keepsLedger = true;
}

void DropPendingLedger(const void* key, void* contents) noexcept {
    if (auto entry = Ledgers().extract(key))
        entry.mapped()->Restore(contents);
}

void KeepCopyOfLent(const Class& type, ScratchRecord& contents) {
    ScratchRecord lent(type.layout);
    CloneRecord(type.layout, lent.Data(), contents.Data(), Fidelity::Exact);
    SwapBytes(lent.Data(), contents.Data(), type.layout.size);
    if (GiveBackToSdk(type, lent.Data(), CurrentSdkRun())) // Lent just now.
        lent.Forget();
}

namespace {

bool LiesWithin(const void* address, const void* begin, std::size_t size) {
    const std::less<const void*> before;
    return !before(address, begin) && before(address, FieldAt(begin, size));
}

/// Whether the node is an array that shows a copy of the cells of a list, in place of the list.
bool ShowsLentList(Node& node) { return node.kind == Node::Kind::Array && AsArray(node).lentElements; }

/// Whether what the node holds in its own storage, or what its cells lead to, is partly the SDK's.
bool HoldsLent(Node& owner) { return IsFetched(owner) || ShowsLentList(owner); }

/// The ledger of a node that holds its own storage, begun while what it was lent is still as lent: a fetched node, or
/// an array that shows a list.
LentLedger& LedgerOf(Node& owner) {
    if (owner.keepsLedger)
        return *Ledgers().at(&owner);
    std::unique_ptr<LentLedger> ledger;
    if (ShowsLentList(owner)) {
        const ArrayNode& array = AsArray(owner);
        ledger = std::make_unique<LentLedger>(array.slot, array.lentElements, array.Length());
    } else {
        ledger = std::make_unique<LentLedger>(owner.type->layout, owner.data);
    }
    LentLedger& begun = *ledger;
    Ledgers().insert_or_assign(&owner, std::move(ledger));
    owner.keepsLedger = true;
    return begun;
}

/// Remembers a record whose pointers or counts are about to change. False if the record is the library's own, and so
/// holds nothing lent. The cells that an array shows in place of a list are its own, but their buffers are lent.
bool RememberHolder(Node& owner, const Layout& layout, void* record) {
    LentLedger& ledger = LedgerOf(owner);
    if (ShowsLentList(owner)) {
        const ArrayNode& array = AsArray(owner);
        if (LiesWithin(record, array.ownElements, std::size_t{array.Length()} * array.slot.size))
            return true;
    } else if (LiesWithin(record, owner.data, owner.type->layout.size)) {
        ledger.RememberContents(owner.data);
        return true;
    }
    if (ledger.LiesInLentBlock(record))
        ledger.RememberRecord(layout, record);
    else
        return false;
    return true;
}

/// Rows are copied with the lengths that they are read by.
BufferSet WithRowLengths(const Layout& layout, BufferSet buffers) {
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        const Buffer& rows = layout.buffers[index];
        if ((buffers >> index & 1) == 0 || rows.kind != Buffer::Kind::Rows)
            continue;
        for (std::size_t other = 0; other < layout.bufferCount; ++other) {
            if (layout.buffers[other].pointer == rows.extent && layout.buffers[other].kind == Buffer::Kind::Array)
                buffers |= BufferSet{1} << other;
        }
    }
    return buffers;
}

std::size_t BufferIndexAt(const Layout& layout, std::size_t offset) {
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        if (layout.buffers[index].pointer == offset)
            return index;
    }
    return layout.bufferCount;
}

BufferSet BufferAt(const Layout& layout, const void* record, const void* field) {
    const std::size_t index = BufferIndexAt(
        layout, static_cast<std::size_t>(static_cast<const char*>(field) - static_cast<const char*>(record)));
    return index < layout.bufferCount ? BufferSet{1} << index : 0;
}

/// The element of an array or grid of the record that holds the address, and the layout of the elements; null if none
/// does.
void* ElementHolding(const Layout& layout, void* record, const void* address, const Layout*& element) {
    for (const Buffer& buffer : layout) {
        void* const block = LoadPointer(FieldAt(record, buffer.pointer));
        if (!block || (buffer.kind != Buffer::Kind::Array && buffer.kind != Buffer::Kind::Grid))
            continue;
        const std::size_t size = buffer.element->size;
        if (LiesWithin(address, block, LengthOf(buffer, record) * size)) {
            element = buffer.element;
            const auto offset = static_cast<std::size_t>(static_cast<const char*>(address) - static_cast<char*>(block));
            return FieldAt(block, offset - offset % size);
        }
    }
    return nullptr;
}

} // namespace

BufferSet LentBuffers(Node& node, void* record, const Layout& layout, BufferSet buffers) {
    Node* const owner = StorageOwner(node);
    if (!owner || !HoldsLent(*owner) || buffers == 0 || !RememberHolder(*owner, layout, record))
        return 0;
    const LentLedger& ledger = LedgerOf(*owner);
    BufferSet lent = 0;
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        if ((buffers >> index & 1) != 0 && ledger.IsLent(LoadPointer(FieldAt(record, layout.buffers[index].pointer))))
            lent |= BufferSet{1} << index;
    }
    return lent;
}

void ForgetBuffers(void* record, const Layout& layout, BufferSet buffers) noexcept {
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        if ((buffers >> index & 1) != 0)
            StorePointer(FieldAt(record, layout.buffers[index].pointer), nullptr);
    }
}

BufferSet WritableBuffers(Node& node, void* record, const Layout& layout, BufferSet buffers) {
    const BufferSet lent = LentBuffers(node, record, layout, WithRowLengths(layout, buffers));
    if (lent == 0)
        return 0;
    // A copy of the lent buffers alone, which reads the rest of the record as it stands: the lengths of rows may be the
    // library's already. What the library put into records inside the lent blocks moves into the copy as it is.
    Node& owner = *StorageOwner(node);
    LentLedger& ledger = LedgerOf(owner);
    PartialClone clone(&ledger);
    ScratchRecord copy(layout);
    clone.Make(layout, copy.Data(), record, lent, Fidelity::Exact);

    bool viewable = false; // Texts and data have no views of their own.
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        const Buffer& buffer = layout.buffers[index];
        if ((lent >> index & 1) == 0)
            continue;
        StorePointer(FieldAt(record, buffer.pointer), LoadPointer(FieldAt(copy.Data(), buffer.pointer)));
        viewable = viewable || (buffer.kind != Buffer::Kind::Text && buffer.kind != Buffer::Kind::Datum);
    }
    ForgetBuffers(copy.Data(), layout, lent);
    clone.Complete();
    ledger.PutBack(clone.Held()); // The lent blocks that held them go back as lent.
    if (viewable)
        RepointViews(owner);
    return lent;
}

bool HoldsLentContents(Node& node) {
    Node* const owner = StorageOwner(node);
    return owner && HoldsLent(*owner);
}

void TakeOver(Node& node) { TakeOverPlan(node).Apply(); }

TakeOverPlan::TakeOverPlan(Node& node) : owner(node) {
    const Layout& layout = node.type->layout;
    if (!node.ownsData) {
        WritableBuffers(node, node.data, layout, AllBuffersOf(layout));
    } else if (IsFetched(node)) {
        copy.emplace(layout);
        CloneRecord(layout, copy->Data(), node.data, Fidelity::Exact);
    }
}

/// The contents of a fetched node become the library's: the copy takes their place, everything handed out shows it,
/// and the SDK gets back what it lent.
void TakeOverPlan::Apply() noexcept {
    if (!copy)
        return;
    ScratchRecord& lent = *copy;
    SwapBytes(lent.Data(), owner.data, owner.type->layout.size);
    RepointViews(owner);
    if (ReturnToSdk(owner, lent.Data()))
        lent.Forget();
    copy.reset();
}

void* WritableField(Node& node, void* field, FormerValue former) {
    if (!HoldsLentContents(node))
        return field;
    const Layout* layout = nullptr;
    void* record = nullptr;
    if (node.kind == Node::Kind::Array) {
        ArrayNode& array = AsArray(node);
        layout = &array.slot;
        void* const elements = LoadPointer(array.pointer);
        const auto offset = static_cast<std::size_t>(static_cast<char*>(field) - static_cast<char*>(elements));
        record = FieldAt(elements, offset - offset % layout->size);
    } else if (LiesWithin(field, node.data, node.type->layout.size)) {
        layout = &node.type->layout;
        record = node.data;
    } else {
        record = ElementHolding(node.type->layout, node.data, field, layout);
    }
    if (!record)
        return field;
    const BufferSet buffer = BufferAt(*layout, record, field);
    if (former == FormerValue::Kept)
        WritableBuffers(node, record, *layout, buffer);
    else
        ForgetBuffers(record, *layout, LentBuffers(node, record, *layout, buffer));
    return field;
}

namespace {

/// The array's ledger, which it keeps no more.
std::unique_ptr<LentLedger> TakeLedgerOf(Node& node) noexcept {
    if (!std::exchange(node.keepsLedger, false))
        return nullptr;
    return std::move(Ledgers().extract(&node).mapped());
}

/// The elements of the list that goes back through the array's releaser, as lent.
void* LentElementsOf(const ArrayNode& array) {
    return array.lentElements ? array.lentElements : LoadPointer(array.pointer);
}

/// Frees the cells that an array showed in place of a list, and all that the library put into them; `lentCells` are
/// the list's cells as lent, whose buffers are not the library's.
void FreeShownCells(const Layout& slot, void* shown, const void* lentCells, std::size_t count) noexcept {
    for (std::size_t index = 0; index < count && !slot.IsPlain(); ++index)
        ReleaseOwnBuffers(slot, FieldAt(shown, index * slot.size), FieldAt(lentCells, index * slot.size));
    Free(shown);
}

/// Makes a list that is to go back early exactly as lent, while the array goes on showing what was written through its
/// elements, in case the SDK refuses it. `lentCells` gets the list's cells.
void ReadyListToGoBack(ArrayNode& array, std::vector<char>& lentCells) {
    if (!array.lentElements)
        return;
    const auto* const lent = static_cast<const char*>(array.lentElements);
    lentCells.assign(lent, lent + std::size_t{array.Length()} * array.slot.size);
    if (!array.keepsLedger && !array.firstChild)
        return; // Nothing was written into the list's buffers, and no element wrapper is to outlive them.
    // The cells take over every buffer that they still share with the list, so that the ledger can put back all that
    // was written into the list, and an element wrapper that lives on once the SDK has the list copies only the
    // library's.
    for (std::uint32_t index = 0; index < array.Length(); ++index)
        WritableBuffers(array, FieldAt(array.ownElements, index * array.slot.size), array.slot,
                        AllBuffersOf(array.slot));
    TakeLedgerOf(array)->Restore(nullptr);
}

/// Once the SDK has taken back a list that ReadyListToGoBack() readied: the array is left empty, with its releaser.
void ForgetListGivenBack(ArrayNode& array, const std::vector<char>& lentCells) noexcept {
    DropElements(array);
    if (std::exchange(array.lentElements, nullptr))
        FreeShownCells(array.slot, std::exchange(array.ownElements, nullptr), lentCells.data(), array.Length());
    StorePointer(array.pointer, nullptr);
    *array.count = 0;
}

} // namespace

std::size_t arraysHoldingLists = 0;

FormerElements::FormerElements(ArrayNode& array) noexcept
    : releaser(std::exchange(array.releaser, nullptr)), lentIn(array.listLentIn), slot(&array.slot),
      count(std::exchange(array.ownCount, 0)), elements(std::exchange(array.ownElements, nullptr)),
      ledger(TakeLedgerOf(array)) {
    if (releaser)
        --arraysHoldingLists;
    if (array.lentElements) // The cells that the array showed go too, and the list goes back as it was lent.
        shownCells = std::exchange(elements, std::exchange(array.lentElements, nullptr));
}

FormerElements::~FormerElements() {
    if (shownCells)
        FreeShownCells(*slot, shownCells, elements, count);
    if (ledger)
        ledger->Restore(nullptr);
    if (releaser && IsSdkRunning(lentIn))
        releaser(&count, &elements);
    else if (slot)
        ElementBlock(*slot, elements, count); // Frees them.
}

[[gnu::noinline]] void ReleaseOwnElements(ArrayNode& array) noexcept { const FormerElements released(array); }

namespace {

/// A list readied to go back early: the constructor does all that can fail, and GiveBack() then hands it back, or
/// frees it here. Without GiveBack() the array stays as it was, its values and element wrappers included.
class ListToGiveBack {
public:
    explicit ListToGiveBack(ArrayNode& given) : array(given) {
        if (!array.releaser && array.Length() != 0)
            emptying.emplace(array, ElementBlock::Defaults(array.slot, 0), true);
        else if (array.releaser && IsSdkRunning(array.listLentIn))
            ReadyListToGoBack(array, lentCells);
    }

    YkrStatus GiveBack(ListFree free) {
        if (!array.releaser) {
            if (emptying)
                emptying->Apply();
            return YkrStatusSuccess;
        }
        if (!IsSdkRunning(array.listLentIn)) {
            DropElements(array);
            ReleaseOwnElements(array); // Freed here, since the releaser cannot run.
            return YkrStatusSuccess;
        }
        void* lent = LentElementsOf(array);
        const YkrStatus status = free(array.count, &lent);
        if (status == YkrStatusSuccess)
            ForgetListGivenBack(array, lentCells);
        return status;
    }

private:
    ArrayNode& array;
    std::vector<char> lentCells;
    std::optional<InstallPlan> emptying; ///< For an array without a list.
};

} // namespace

YkrStatus GiveListsBack(ArrayNode* const* arrays, const ListFree* frees, std::size_t count) {
    if (!IsLoaded())
        return YkrStatusNotLoaded;
    std::array<std::optional<ListToGiveBack>, kMaxHandedOverTogether> lists;
    if (count > lists.size())
        throw std::logic_error("too many lists given back together");
    for (std::size_t list = 0; list < count; ++list)
        lists[list].emplace(*arrays[list]);
    YkrStatus status = YkrStatusSuccess;
    for (std::size_t list = 0; list < count && status == YkrStatusSuccess; ++list)
        status = lists[list]->GiveBack(frees[list]);
    return status;
}

ElementBlock CopyOfListToReturn(const ArrayNode& array, std::size_t kept) {
    if (!array.releaser)
        return {};
    return ElementBlock::Copy(array.slot, LoadPointer(array.pointer), std::min<std::size_t>(kept, array.Length()),
                              Fidelity::Exact);
}

void ReturnList(ArrayNode& array, ElementBlock copy, bool dropsElements, FormerElements& former) noexcept {
    if (!array.releaser)
        return;
    if (dropsElements)
        DropElements(array);
    former = FormerElements(array);
    TakeIntoOwnCells(array, std::move(copy));
}

void ShowCopyOfList(ArrayNode& array) {
    void* const lent = LoadPointer(array.pointer);
    if (!array.releaser || array.lentElements || !lent)
        return;
    const std::size_t size = std::size_t{array.Length()} * array.slot.size;
    void* const cells = std::memcpy(Allocate(size), lent, size); // Their buffers stay the list's.
    array.lentElements = std::exchange(array.ownElements, cells);
}

void PrepareElementWrites(ArrayNode& array, std::uint32_t first, std::uint32_t count) {
    if (array.releaser)
        return ShowCopyOfList(array);
    Node* const owner = array.OwnsCells() ? nullptr : StorageOwner(array);
    void* const elements = LoadPointer(array.pointer);
    const std::uint32_t length = array.Length();
    if (!owner || !ShowsLentList(*owner) || !elements || first >= length)
        return;
    LentLedger& ledger = LedgerOf(*owner);
    const std::size_t size = array.slot.size;
    if (ledger.IsLent(elements))
        ledger.RememberBytes(elements, length * size, first * size, std::min(count, length - first) * size);
}

void ReleaseListThrough(ArrayNode& array, ListReleaser releaser) noexcept {
    if (!std::exchange(array.releaser, releaser))
        ++arraysHoldingLists;
    array.listLentIn = CurrentSdkRun();
}

BufferSet PrepareArrayWrite(ArrayNode& array, std::size_t length, bool keepPrefix) {
    if (array.OwnsCells() || !array.buffer)
        return 0;
    Node& parent = *array.parent;
    const Layout& layout = parent.type->layout;
    const BufferSet own = BufferSet{1} << (array.buffer - layout.begin());
    const bool keepsOwn = keepPrefix || array.role == Role::Row; // A row lies among the others.
    BufferSet kept = keepsOwn ? own : 0;
    for (std::size_t index = 0; index < layout.bufferCount && length != array.Length(); ++index) {
        if (SharesCount(layout.buffers[index], *array.buffer))
            kept |= BufferSet{1} << index;
    }
    WritableBuffers(parent, parent.data, layout, kept);
    return keepsOwn ? 0 : LentBuffers(parent, parent.data, layout, own);
}

} // namespace Ykr::Detail
