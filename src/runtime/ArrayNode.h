#pragma once

#include "runtime/Node.h"
#include "runtime/NodePool.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Ykr::Detail {

/// The private part of every array. Its children are the wrappers of its elements.
struct ArrayNode : ArrayCells, Node, Pooled {
    /// An empty array with cells of its own.
    ArrayNode(const Layout& slotLayout, const Class* elementClass, ARRAY_UNDERLYING_MODE slotMode, bool isSigned);

    bool OwnsCells() const { return count == &ownCount; }
    std::uint32_t Length() const { return LoadCount(count, signedCount); }

    const Layout& slot;
    const Buffer* buffer = nullptr; ///< What a view shows of its parent's structure; null once it has none.
    Node** wrappers = nullptr;      ///< One entry for each element, from the first access on.
    std::uint32_t wrapperSlots = 0; ///< The length of `wrappers`, which the count may have left since.
    std::uint32_t row = 0;          ///< Which row of `buffer` a Role::Row shows.
    ListReleaser releaser = nullptr;
    void* ownElements = nullptr;
    std::uint32_t ownCount = 0;
    ARRAY_UNDERLYING_MODE mode;
    bool signedCount;
    SdkRun listLentIn = 0; ///< The run of the SDK that lent the list that goes back through `releaser`.
    /// A list that goes back through `releaser`, kept aside as it was lent while the array shows a copy of its cells,
    /// as many, in its own cells; null otherwise. See ShowCopyOfList().
    void* lentElements = nullptr;
};

static_assert(sizeof(ArrayNode) == 168, "the run of a list fills what would be padding");

inline ArrayNode& AsArray(Node& node) { return static_cast<ArrayNode&>(node); }

/// Whether elements may need PrepareElementWrites() before they are written unseen: the array holds a list itself, or
/// is a view inside another view, whose storage may be the cells of a list. Every other array skips the call.
inline bool MayNeedElementPreparation(const ArrayNode& array) {
    return arraysHoldingLists != 0 && (array.releaser || (array.parent && !array.parent->ownsData));
}
inline ArrayNode& NodeIn(const ArrayPtr& array) { return static_cast<ArrayNode&>(*array.Get()); }

/// What an array class holds.
struct ArrayClass {
    const Class* element; ///< Null for plain values.
    ARRAY_UNDERLYING_MODE mode;
    Embody embody;
};

/// The public object of the view of an array field, built on first use.
void* ArrayChild(Node& parent, const ArrayClass& type, const void* pointerField);
/// Drops the element wrappers of the field's view, if there is one, so that each is built and fetched anew on its next
/// use. The view itself stays, on the field's current count and pointer.
void DropCachedElements(Node& parent, const void* pointerField) noexcept;
/// The same for one row of a jagged array. @throws std::out_of_range
void* RowChild(Node& parent, const ArrayClass& type, const void* pointerField, std::uint32_t row);

/// Resizes with added elements that are the defaults of `filler`, a layout of the same size as the array's own.
void ResizeArray(ArrayNode& array, std::uint32_t length, const Layout& filler);

/// What becomes of the cells of a grid when their number changes.
enum class OldCells {
    Drop,
    Keep, ///< In their flat order. Those that do not fit stay with the node until the grid grows again.
};

/// Sets the counts of a grid that has its counts to itself. Added cells are defaults. If it throws, nothing has
/// changed.
void ReshapeGrid(Node& parent, void* pointerField, std::uint32_t rows, std::uint32_t columns, OldCells oldCells);

/// Replaces the elements by a deep copy of `count` raw ones, which stay their owner's.
void AssignElements(ArrayNode& array, const void* elements, std::uint32_t count, Fidelity fidelity);

/// Gives the elements of `source`, which owns its cells, to `target`, together with their releaser. While nothing is
/// loaded the target stays as it is; see HandOverPlan.
void HandOverElements(ArrayNode& source, ArrayNode& target);

inline constexpr std::size_t kMaxHandedOverTogether = 3;

/// The same for several pairs of arrays in one step: `pairs` holds `count` pairs of a source and its target. If memory
/// runs out, every target is as it was, and a list that a target held goes back only once every target shows its new
/// elements. A target given twice gets the last source given for it. Two targets that are views of one structure on
/// one count, which a caller may pass, are handed over in turn, since a change of one resizes the other: that is all
/// or nothing only as long as the second hand-over allocates nothing once the first has resized it.
void HandOverTogether(ArrayNode* const* pairs, std::size_t count);

/// Empties an array, which shows no copy of a list, without freeing its elements.
void ForgetElements(ArrayNode& array) noexcept;

/// @name For the lending of lists (Lent.cpp)
/// @{
bool SharesCount(const Buffer& first, const Buffer& second);
ElementBlock CopyOf(const ArrayNode& array, Fidelity fidelity);
void TakeIntoOwnCells(ArrayNode& array, ElementBlock elements) noexcept;
/// @}

/// @name For the tree of nodes
/// @{
void DropElements(ArrayNode& array) noexcept;
class RefetchPlan;
/// Takes the element wrappers of an array through a change to as many other elements. Made while the former elements
/// are still in place, it fetches what each wrapper on a handle slot that gets another handle is to show, as a new
/// wrapper on the slot would, so that nothing can fail once the new elements are in; Apply() then shows each wrapper
/// its new element, as assigned to it.
class ElementReassignment {
public:
    /// `incoming` holds the new raw elements, as many as the array has. A wrapper on a pointer slot that is null
    /// there gets a default record in that slot, as a wrapper built anew on it would. Within a refetch, `refetch` is
    /// its plan, and the wrappers of records keep what they handed out as the refetched node does.
    ElementReassignment(ArrayNode& reassigned, void* incoming, const RefetchPlan* refetch = nullptr);
    ElementReassignment(const ElementReassignment& other) = delete;
    ElementReassignment& operator=(const ElementReassignment& other) = delete;
    /// What was fetched and not shown goes back.
    ~ElementReassignment();

    /// Once the new elements are in the array's cells, while the former ones still exist.
    void Apply() noexcept;

private:
    void GiveBackFetched() noexcept;

    struct Fetched {
        EntityNode* element;
        YkrStatus status;
        std::unique_ptr<ScratchRecord> contents;
    };

    ArrayNode& array;
    const RefetchPlan* plan;
    SdkRun lentIn; ///< The run that lent what the constructor fetched.
    std::vector<Fetched> fetched;
};

/// A referenced wrapper readied to move on to the entity whose handle its field gets: the constructor fetches what it
/// is to show and registers the handle, which may fail, and Apply() moves it on, which allocates nothing but for the
/// referenced wrappers of its own that a refetch could not ready. Without Apply(), what the SDK lent for it goes back.
class FieldFollower {
public:
    FieldFollower(EntityNode& followed, YkrHandle newHandle);
    FieldFollower(const FieldFollower& other) = delete;
    FieldFollower& operator=(const FieldFollower& other) = delete;
    ~FieldFollower();

    void Apply();
    bool Follows(const EntityNode& followed) const { return &followed == &entity && !applied; }

private:
    EntityNode& entity;
    YkrHandle handle;
    std::unique_ptr<ScratchRecord> contents;
    YkrStatus status = 0;
    bool fetched = false;
    std::unique_ptr<RefetchPlan> plan;
    std::optional<HandleReservation> reservation; ///< Of the new handle, from the constructor on.
    bool applied = false;
};

/// What a refetch does with the element wrappers of every array in a node's tree, at any depth, made while the node
/// still shows its former contents. An array that the new contents give as many elements keeps its wrappers, which
/// ElementReassignment takes to the new elements; any other array drops them. If this throws, or goes without
/// Finish(), nothing that a caller can see has changed, and new contents that the SDK lent are as they came; into
/// others it may have written default records, which go with them.
class RefetchPlan {
public:
    /// `incoming` is the node's new record; `lent` says that it is to go back through the get entry point.
    RefetchPlan(Node& node, void* incoming, bool lent);
    RefetchPlan(const RefetchPlan& other) = delete;
    RefetchPlan& operator=(const RefetchPlan& other) = delete;
    ~RefetchPlan();

    /// The reassignment for a view, or null if it drops its elements.
    ElementReassignment* For(const ArrayNode& array) const;
    /// Once the wrappers show the new contents, and the node has given back its former ones: the node keeps from then
    /// on the ledger of the lent records that the plan wrote into, if any.
    void Finish(Node& node) noexcept;

    /// Moves a referenced wrapper whose handle field the new contents change on to its new entity, with what the plan
    /// readied for it; false if the plan has nothing for it.
    bool Follow(EntityNode& entity);

private:
    void PlanChildren(Node& node, void* record);
    void PlanFollower(EntityNode& entity, YkrHandle handle);
    void PlanElements(ArrayNode& array, void* elements);
    void FillGap(const ArrayNode& array, void* slot);
    void Undo() noexcept;

    struct Kept {
        const ArrayNode* array;
        std::unique_ptr<ElementReassignment> reassignment;
    };

    const Layout& layout;
    void* record;
    bool lent;
    std::vector<Kept> kept;
    std::vector<std::unique_ptr<FieldFollower>> followers; ///< Of the referenced wrappers whose fields change.
};

/// For a view whose parent shows other contents now. Without `kept`, its element wrappers go.
void RebindArray(ArrayNode& array, ElementReassignment* kept = nullptr) noexcept;
/// The elements that a view would show in `record`, another record of its parent's layout, if they are as many as it
/// shows now and it has element wrappers to keep; null otherwise.
void* ElementsToKeep(const ArrayNode& view, void* record);
/// For a view whose parent's contents were replaced by an exact copy: it shows the same cells of the copy, and keeps
/// its elements.
void RepointArray(ArrayNode& array) noexcept;
/// For a view that outlives its parent: it goes on with a copy of the elements, or empty if memory is short.
void DetachArray(ArrayNode& array) noexcept;
/// Releases what the array holds; its memory stays with the node.
void EndArray(ArrayNode& array) noexcept;
void FreeWrapperSlots(ArrayNode& array) noexcept;
/// @}

/// @name Changes in two steps
/// @{
/// The other arrays on a view's count, brought to a new length in two steps of which only the first can fail.
class SiblingResize {
public:
    SiblingResize(ArrayNode& resized, std::size_t length);
    void Apply() noexcept;

private:
    struct Sibling {
        void* cell = nullptr;
        ElementBlock elements;
    };

    ArrayNode& array;
    std::size_t oldLength;
    std::array<Sibling, kMaxArraysOnOneCount> siblings;
    std::size_t used = 0;
};

/// A change of an array to other elements, readied: the constructor does all that can fail, and Apply() makes the
/// change, which cannot fail. Without Apply(), the array stays as it was. Element wrappers stay if the count does,
/// and show the new elements; a list that the array held goes back to its releaser once the plan is destroyed.
class InstallPlan {
public:
    InstallPlan(ArrayNode& changed, ElementBlock incoming, bool keepsPrefix);
    InstallPlan(const InstallPlan& other) = delete;
    InstallPlan& operator=(const InstallPlan& other) = delete;
    ~InstallPlan() = default;

    void Apply() noexcept;

private:
    ArrayNode& array;
    ElementBlock elements;
    bool keepPrefix;
    std::uint32_t length;
    bool sameCount;
    BufferSet lent;
    std::optional<ElementReassignment> reassignment;
    ElementBlock listCopy; ///< What takes the place of a list that goes back, for the change to act on.
    FormerElements former; ///< Goes back once the wrappers show the new elements.
    std::optional<SiblingResize> siblings;
};

/// The hand-over of the elements of `source`, which owns its cells, to `target`, together with their releaser, in
/// two steps of which only the first can fail. A hand-over ends an operation with a status; while nothing is loaded,
/// no operation reached the SDK, and the target stays as it is: what it holds that the SDK lent goes back once the SDK
/// is loaded again and the run that lent it goes on.
class HandOverPlan {
public:
    HandOverPlan(ArrayNode& from, ArrayNode& to);
    HandOverPlan(const HandOverPlan& other) = delete;
    HandOverPlan& operator=(const HandOverPlan& other) = delete;
    ~HandOverPlan() = default;

    void Apply() noexcept;

private:
    ArrayNode& source;
    ArrayNode& target;
    bool keepsTarget;
    std::optional<InstallPlan> install; ///< For a target that views its parent's fields.
    std::optional<ElementReassignment> reassignment;
    FormerElements former; ///< The target's former elements, which go back once the plan is destroyed.
};
/// @}

} // namespace Ykr::Detail
