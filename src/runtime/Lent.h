#pragma once

// What the SDK lends, and how it goes back: the contents that a get entry point fills and the lists that an operation
// hands out with a releaser. What is lent, what a write takes over, and what goes back, when and to whom, is decided
// here (Lent.cpp); the life of a node is in Node.cpp, and that of an array's cells in ArrayNode.cpp.

#include <Ykr/Sdk/Core.h>

#include "runtime/Loader.h"
#include "runtime/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Ykr::Detail {

struct ArrayNode;
struct Class;
struct Node;

/// The size of the pieces of a lent block whose bytes are kept aside before one of their elements is written in place,
/// so that a write of one element keeps little aside, whatever the size of the block.
inline constexpr std::size_t kPieceKeptAside = 4096;

/// What a get entry point lent in the contents of one wrapper, kept from the first write of a pointer or count field
/// into them on. The library never frees a lent buffer: a write that replaces one leaves it where it is, and the
/// record that held it, which may itself lie in a lent buffer, is remembered as it was, so that the contents can go
/// back exactly as lent, with every other field's buffers where they always were.
class LentLedger final : public HeldRecords {
public:
    /// `contents` must still be exactly as lent.
    LentLedger(const Layout& layout, const void* contents);
    /// For the buffers of a list, whose `count` elements must still be exactly as lent.
    LentLedger(const Layout& element, const void* elements, std::size_t count);

    bool IsLent(const void* block) const;
    /// Whether the address lies in a block that was lent.
    bool LiesInLentBlock(const void* address) const;

    /// Remember a record as it is now, unless it is remembered already: the contents' own record, or a record in a
    /// lent block. Call one before the record's first pointer or count changes.
    /// @{
    void RememberContents(const void* contents);
    void RememberRecord(const Layout& layout, void* record);
    /// @}
    /// Keeps aside the lent bytes of the part of a lent block of `blockSize` bytes, from `offset` for `size` bytes,
    /// that is to be written in place: those of each piece of kPieceKeptAside bytes, counted from the block's start,
    /// that the part reaches, once.
    void RememberBytes(void* block, std::size_t blockSize, std::size_t offset, std::size_t size);

    /// A record in a lent block that the ledger remembers, as it was lent. A copy of the block takes over the buffers
    /// that the library put in it; see PartialClone.
    const void* FormerBytes(const Layout& layout, const void* record) const noexcept override;
    /// For records whose lent block a copy has replaced, and which it took the library's buffers from: each gets its
    /// lent bytes back, and is forgotten, since it holds nothing of the library's any more.
    void PutBack(const std::vector<const void*>& taken) noexcept;

    /// Frees every buffer that the library put in place of what was lent, and puts back every remembered record and
    /// block. `contents` is where the contents' own record lies now; a ledger of a list has none.
    void Restore(void* contents) noexcept;

private:
    struct Block {
        const char* begin;
        std::size_t size;
    };
    struct Remembered {
        const Layout* layout;
        std::vector<char> bytes;
    };

    const Layout& contentsLayout;
    std::vector<Block> blocks;       ///< By address.
    std::vector<char> contentsBytes; ///< Empty until the contents' own record is remembered.
    std::map<void*, Remembered, std::less<>> records;
    /// Pieces of lent blocks written in place, by address, with their lent bytes; put back after the records.
    std::map<void*, std::vector<char>, std::less<>> writtenInPlace;
};

/// @name Contents that the SDK lent
/// A get entry point lends the buffers of the structure that it fills, and they go back to it exactly as lent, once.
/// The library never frees one, nor moves one. Before a pointer field is replaced, at whatever depth, the record that
/// holds it, the structure itself or a record inside a lent buffer, is remembered as it was, and the lent buffer that
/// the field holds gives way to a copy of its own (or to nothing, if the write keeps nothing of it). So a write
/// reaches no other field, and every reference into another field's buffer stays valid. When the contents go back,
/// what the library put in place of lent buffers is freed and every remembered record gets its lent bytes back. If one
/// of these throws, nothing that a caller can see has changed.
/// @{

/// What a write into a field does with the field's former value.
enum class FormerValue : std::uint8_t {
    Kept,    ///< Reads it: a lent buffer gives way to an exact copy.
    Dropped, ///< Discards it: a lent buffer gives way to null, which only the caller may write afterwards.
};

/// Whether a write through the node would reach contents that the SDK lent.
bool HoldsLentContents(Node& node);
/// For an assignment to the whole node. A node that holds its own storage gives the SDK back all that it lent at
/// once, and its contents become the library's; a view lets go of the lent buffers of its own record.
void TakeOver(Node& node);
/// TakeOver() in two steps, for an operation that must give the SDK nothing back if it fails: made ahead of all else
/// that can fail, the plan copies what the node was lent, and Apply() then takes the copy and gives the SDK back what
/// it lent, which cannot fail. A plan that is not applied frees its copy and changes nothing. A view lets go of its
/// lent buffers in the plan already, which changes none of its values and gives nothing back.
class TakeOverPlan {
public:
    explicit TakeOverPlan(Node& node);
    TakeOverPlan(const TakeOverPlan& other) = delete;
    TakeOverPlan& operator=(const TakeOverPlan& other) = delete;
    void Apply() noexcept;
    /// Whether Apply() gives the SDK back what the node was lent in the run going on, or frees what an ended run lent.
    bool GivesBack() const { return copy.has_value(); }

private:
    Node& owner;
    std::optional<ScratchRecord> copy; ///< An exact copy of what a fetched node holds, to take its place.
};
/// For a pointer field in the node's own record, or in an element of an array that the record or an array node holds.
/// Returns the field, which stays where it is.
void* WritableField(Node& node, void* field, FormerValue former = FormerValue::Kept);
/// For the given buffers of a record of the node's contents, kept as copies. Returns those that held lent blocks.
BufferSet WritableBuffers(Node& node, void* record, const Layout& layout, BufferSet buffers);
/// The given buffers of a record that hold lent blocks, with the node ready to remember the record; nothing changes.
/// The caller sets them to null before it writes them, without anything in between that can throw.
BufferSet LentBuffers(Node& node, void* record, const Layout& layout, BufferSet buffers);
void ForgetBuffers(void* record, const Layout& layout, BufferSet buffers) noexcept;
/// @}

/// @name Giving back
/// @{

/// Hands contents that the get entry point gave back to the SDK, if it still runs in the run that lent them. False if
/// the caller must free them.
bool GiveBackToSdk(const Class& type, void* contents, SdkRun lentIn) noexcept;
/// Hands contents back to the SDK, as lent, if they came from it and it still runs in the run that lent them. False if
/// the caller must free them.
bool ReturnToSdk(Node& node, void* contents) noexcept;
/// For two nodes that exchange their contents whole: what each knows of the SDK's lending goes along.
void SwapLending(Node& first, Node& second) noexcept;
/// A view is part of a structure that its owner releases, so what a get entry point put into one is copied, and the
/// SDK gets its own back at once.
void KeepCopyOfLent(const Class& type, ScratchRecord& contents);
/// @}

/// @name Ledgers of contents that are not yet a node's
/// Whoever writes into lent contents before they come into a node begins their ledger under a key of its own.
/// @{

/// The ledger under `key`, begun on `contents`, which must still be exactly as lent, if there is none yet.
LentLedger& PendingLedger(const void* key, const Layout& layout, const void* contents);
/// Makes the ledger under `key`, if there is one, the node's, which keeps none; allocates nothing.
void AdoptPendingLedger(const void* key, Node& node) noexcept;
/// Puts back what the ledger under `key`, if there is one, remembers of `contents`, and ends it.
void DropPendingLedger(const void* key, void* contents) noexcept;
/// @}

/// @name Lists with a releaser
/// A list that goes back through a releaser goes back exactly as lent, once. An element wrapper writes its scalars
/// straight into its element, unseen, so no wrapper ever shows the list itself: before the first one is built on it,
/// the list is kept aside, untouched (`lentElements`), and the array shows a copy of its cells alone, whose buffers are
/// the list's until a write makes one the library's, as a write into fetched contents does. What is written in place
/// inside the list's buffers (an element of a plain array reached through a non-const access, or an element of an
/// array of records or handles that has wrappers) has its lent bytes kept aside first. When the list goes back, all
/// that the library put into it is freed and every lent byte is put back.
/// @{

/// Hands a list back to the SDK; it gets the addresses of the count and of the element pointer.
using ListReleaser = void (*)(void* count, void* pointer);

/// The elements that an array held in cells of its own, taken out of them, and released when this goes: through the
/// releaser of a list while the SDK runs in the run that lent it, and freed here otherwise.
class FormerElements {
public:
    FormerElements() = default;
    explicit FormerElements(ArrayNode& array) noexcept;
    FormerElements(const FormerElements& other) = delete;
    FormerElements& operator=(FormerElements&& other) noexcept {
        std::swap(releaser, other.releaser);
        std::swap(lentIn, other.lentIn);
        std::swap(slot, other.slot);
        std::swap(count, other.count);
        std::swap(elements, other.elements);
        std::swap(shownCells, other.shownCells);
        std::swap(ledger, other.ledger);
        return *this;
    }
    ~FormerElements();

private:
    ListReleaser releaser = nullptr;
    SdkRun lentIn = 0;
    const Layout* slot = nullptr;
    std::uint32_t count = 0;
    void* elements = nullptr;
    void* shownCells = nullptr; ///< The cells that the array showed in place of a list, if it did.
    std::unique_ptr<LentLedger> ledger;
};

void ReleaseOwnElements(ArrayNode& array) noexcept;
/// What takes the place of a list that goes back through a releaser before its cells change: a copy of its first
/// `kept` elements. Empty if the array holds no list.
ElementBlock CopyOfListToReturn(const ArrayNode& array, std::size_t kept);
/// A list that goes back through a releaser goes back whole before its cells change, into `former`, and `copy`, from
/// CopyOfListToReturn(), takes its place. Such an array owns its cells.
void ReturnList(ArrayNode& array, ElementBlock copy, bool dropsElements, FormerElements& former) noexcept;
/// Shows a copy of the cells of the list that the array holds, if it holds one and does not show a copy yet.
void ShowCopyOfList(ArrayNode& array);
/// Before anything writes into `count` elements of an array from `first` on unseen: element wrappers, or a reference
/// to an element that may be written. The list that the array holds shows a copy of its cells; elements that lie in a
/// block that a shown list lent have their lent bytes kept aside. Nothing else changes.
void PrepareElementWrites(ArrayNode& array, std::uint32_t first, std::uint32_t count);
/// Makes the list that an array holds in its own cells go back through `releaser`, once, if the SDK still runs in the
/// run going on now when the list goes; otherwise it is freed here.
void ReleaseListThrough(ArrayNode& array, ListReleaser releaser) noexcept;
/// Frees a list early through an entry point of the SDK; gets the address of the count and of the element pointer.
using ListFree = YkrStatus (*)(const void* count, void* pointer);
/// The one way in which lists go back before their arrays do: `arrays` and `frees` hold `count` of each, and each list
/// goes back in turn, through its own `free`, until one is refused. All of them are readied first, so that running
/// out of memory leaves every array as it was, its values and element wrappers included.
///
/// While the SDK runs in the run that lent a list, `free` gets its count and the address of the element pointer as
/// lent; on 0 the array is left empty with its releaser, so that it gives nothing more back (a second call hands `free`
/// nothing: 0 and null), and otherwise it keeps all. A list that another run lent, or one lent while the SDK did not
/// run, is freed here, with no call: the array is left empty, and 0 comes back. Elements of the library's own, such as
/// those of an array that gave its list back when it changed, are freed here too. While nothing is loaded nothing
/// changes and -201 comes back: the run that lent a list may go on after the next Load().
YkrStatus GiveListsBack(ArrayNode* const* arrays, const ListFree* frees, std::size_t count);
/// Readies the fields of the parent's structure that a change of the array to `length` elements writes, so that nothing
/// lent is freed: those of the other arrays on its count if the count changes, and its own unless the change drops its
/// elements. Returns its own field if that holds a lent block, which the caller sets to null as it installs.
BufferSet PrepareArrayWrite(ArrayNode& array, std::size_t length, bool keepPrefix);
/// @}

} // namespace Ykr::Detail
