/*
 * Holds arrays whose elements lie either in cells of their own or in a buffer of a parent's
 * structure; both are reached through the same count and pointer, so most code need not tell them
 * apart. Views are built on first use, attached to the parent as children and found there again,
 * and wrappers of single elements are cached in the array in the same lazy way. A change of
 * elements goes through a plan: its constructor does the allocating, and its Apply() swaps the new
 * elements in without throwing. Arrays on one count are resized together, since that count has to
 * hold for each of them. Element wrappers survive a change only if the number of elements stays
 * the same.
 */
#include "runtime/ArrayNode.h"
#include "runtime/Loader.h"

#include <Ykr/Library.h>

#include "runtime/Index.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Ykr::Detail {
namespace {

const Layout& SlotLayout(const Class& element, ARRAY_UNDERLYING_MODE mode) {
    if (mode == ARRAY_UNDERLYING_MODE::Handles)
        return LayoutOf<YkrHandle>();
    return mode == ARRAY_UNDERLYING_MODE::Records ? element.layout : element.pointerLayout();
}

// The result refers into the class's own layout, not to a copy. Views store its address, and
// SharesCount() tells buffers apart by address.
const Buffer& BufferAt(const Node& parent, std::uint32_t position, Buffer::Kind kind) {
    for (const Buffer& buffer : parent.type->layout) {
        if (buffer.pointer == position && buffer.kind == kind)
            return buffer;
    }
    throw std::logic_error("an array field is missing from the description of its structure");
}

/// The address of the element pointer that `buffer` has for a view; null if it has no rows.
void* PointerCell(const ArrayNode& view, const Buffer& buffer) {
    void* const field = FieldAt(view.parent->data, buffer.pointer);
    // The field of a plain array is itself the cell. A jagged array's field leads to a table of
    // pointers, so with 8-byte pointers row 2 has its cell 16 bytes into that table.
    if (buffer.kind != Buffer::Kind::Rows)
        return field;
    void* const rows = LoadPointer(field);
    return rows ? FieldAt(rows, view.row * sizeof(void*)) : nullptr;
}

/// Whether the parent's structure has the row that a Role::Row view shows.
bool HasRow(const ArrayNode& view) {
    const void* const structure = view.parent->data;
    // Both tables must be there, since BindCells() goes through the pointer table and the table of
    // lengths once this returns true.
    return LoadPointer(FieldAt(structure, view.buffer->pointer)) &&
           LoadPointer(FieldAt(structure, view.buffer->extent)) && view.row < LengthOf(*view.buffer, structure);
}

/// A row that the parent lacks shows cells of the view's own, empty at first, until the row is there again.
void BindCells(ArrayNode& view) noexcept {
    if (view.role == Role::Row && !HasRow(view)) {
        view.count = &view.ownCount;
        view.pointer = &view.ownElements;
        return;
    }
    void* const structure = view.parent->data;
    // A row has its count in the table of lengths, at 4 bytes a row; any other view has it in a
    // field of the structure.
    void* const count = view.role == Role::Row ? FieldAt(LoadPointer(FieldAt(structure, view.buffer->extent)),
                                                         view.row * sizeof(std::uint32_t))
                                               : FieldAt(structure, view.buffer->count);
    view.count = static_cast<std::uint32_t*>(count);
    view.pointer = PointerCell(view, *view.buffer);
}

ArrayNode* FindView(const Node& parent, Role role, std::uint32_t position, std::uint32_t row) {
    for (Node* child = parent.firstChild; child; child = child->nextSibling) {
        // The role is tested first because only then is the cast to an array valid. The row tells
        // apart the views of one jagged field, which share a position; other roles use row 0.
        if (child->role == role && child->position == position && AsArray(*child).row == row)
            return &AsArray(*child);
    }
    return nullptr;
}

ArrayNode& AddView(Node& parent, const ArrayClass& type, const Buffer& buffer, Role role, std::uint32_t row) {
    auto& view = *new ArrayNode(*buffer.element, type.element, type.mode, role == Role::Array && buffer.signedCount);
    view.buffer = &buffer;
    view.row = row;
    // The view must have its parent before BindCells() looks for the cells in the parent's
    // structure, and it has its cells before it gets embodied.
    Attach(parent, view, role, buffer.pointer);
    BindCells(view);
    type.embody(view);
    return view;
}

ElementBlock TakeOwnElements(ArrayNode& array) noexcept {
    // Only for an array on its own cells: Length() reads through the current count, which must be
    // the one that belongs to ownElements. It is read before the count is cleared.
    ElementBlock elements(array.slot, array.ownElements, array.Length());
    array.ownElements = nullptr;
    array.ownCount = 0;
    return elements;
}

/// The one way in which an array gets other elements. If it throws, its elements have not changed.
void Install(ArrayNode& array, ElementBlock elements, bool keepPrefix) {
    InstallPlan(array, std::move(elements), keepPrefix).Apply();
}

ArrayNode& NewOwningCopy(const ArrayNode& source) {
    // The copy comes first, as it may throw. Once the node exists nothing more can throw, so the
    // node cannot be lost.
    ElementBlock elements = CopyOf(source, Fidelity::Exact);
    auto& copy = *new ArrayNode(source.slot, source.type, source.mode, source.signedCount);
    TakeIntoOwnCells(copy, std::move(elements));
    return copy;
}

/// Wrapper arrays are copied as second views, plain ones element by element.
ArrayNode& NewCopyOrView(ArrayNode& source) {
    if (!source.type)
        return NewOwningCopy(source);
    ++source.references;
    return source;
}

Node& NewElement(ArrayNode& array, std::uint32_t index) {
    void* slot = FieldAt(LoadPointer(array.pointer), index * array.slot.size);
    if (array.mode == ARRAY_UNDERLYING_MODE::Handles)
        return NewNodeOnSlot(*array.type, *static_cast<YkrHandle*>(slot));
    // The wrapper shows the slot itself, so what is written through it lands directly in the
    // array's storage.
    if (array.mode == ARRAY_UNDERLYING_MODE::Records)
        return NewView(*array.type, slot);
    if (!LoadPointer(slot)) { // A gap that the SDK left reads as a default record.
        ElementBlock record = ElementBlock::Defaults(array.type->layout, 1);
        StorePointer(WritableField(array, slot, FormerValue::Dropped), record.Release());
    }
    return NewView(*array.type, LoadPointer(slot));
}

// The spare cells are a child array at the grid's own position, told apart by its role. It has no
// buffer and no element class, so it stays on its own cells and has no wrappers.
ArrayNode& SpareCellsOf(Node& parent, const Buffer& grid) {
    if (ArrayNode* const cached = FindView(parent, Role::Spare, grid.pointer, 0))
        return *cached;
    auto& spare = *new ArrayNode(*grid.element, nullptr, ARRAY_UNDERLYING_MODE::Records, false);
    Attach(parent, spare, Role::Spare, grid.pointer);
    return spare;
}

/// One element of two arrays that are read as one.
void* JoinedElement(const ElementBlock& head, const ElementBlock& tail, std::size_t index, std::size_t size) {
    // With 4 elements in the head, index 5 is element 1 of the tail.
    return index < head.Length() ? FieldAt(head.Data(), index * size)
                                 : FieldAt(tail.Data(), (index - head.Length()) * size);
}

/// The number of cells that a grid holds: none if they are missing, whatever its counts say.
std::size_t CellsOf(const Buffer& grid, const void* record) {
    return LoadPointer(FieldAt(record, grid.pointer)) ? LengthOf(grid, record) : 0;
}

// Moves the old cells, followed by the spare ones, into new blocks as one flat run. Shrinking from
// 6 cells to 4 puts cells 4 and 5 among the spare ones; growing to 9 then brings both back and
// leaves cells 6 to 8 as defaults.
void ResizeGrid(Node& parent, const Buffer& grid, std::size_t length, OldCells oldCells) {
    const Layout& cell = *grid.element;
    ArrayNode& spare = SpareCellsOf(parent, grid);
    void* const field = FieldAt(parent.data, grid.pointer);
    const std::size_t oldLength = CellsOf(grid, parent.data);
    const std::size_t kept = oldCells == OldCells::Keep ? oldLength + spare.Length() : 0;
    ElementBlock cells = ElementBlock::Defaults(cell, length);
    // Taking the smaller of the two keeps the unsigned difference from wrapping when the grid
    // grows: 6 kept cells and a length of 9 give a surplus of 0.
    ElementBlock surplus = ElementBlock::Defaults(cell, kept - std::min(kept, length));

    // All allocations are done by now. This block takes over cells that the field still points to,
    // so nothing may throw until the field gets the new ones.
    const ElementBlock old(cell, LoadPointer(field), oldLength);
    const ElementBlock oldSurplus = TakeOwnElements(spare);
    // Swapping leaves defaults in the old blocks, which free those and not the contents that moved
    // on. With OldCells::Drop nothing is swapped, and the old and spare cells go with their
    // blocks.
    for (std::size_t index = 0; index < kept; ++index)
        SwapBytes(JoinedElement(cells, surplus, index, cell.size), JoinedElement(old, oldSurplus, index, cell.size),
                  cell.size);
    StorePointer(field, cells.Release());
    TakeIntoOwnCells(spare, std::move(surplus));
}

} // namespace

// Compares offsets, which means something only for two buffers of the same layout. A buffer does
// not count as sharing with itself.
bool SharesCount(const Buffer& first, const Buffer& second) {
    return &first != &second && first.kind == second.kind && first.count == second.count &&
           first.extent == second.extent;
}

ElementBlock CopyOf(const ArrayNode& array, Fidelity fidelity) {
    return ElementBlock::Copy(array.slot, LoadPointer(array.pointer), array.Length(), fidelity);
}

// Overwrites the own cells without freeing what they hold, so they must be empty or taken out
// before.
void TakeIntoOwnCells(ArrayNode& array, ElementBlock elements) noexcept {
    array.ownCount = static_cast<std::uint32_t>(elements.Length());
    array.ownElements = elements.Release();
}

// The base gets only the addresses of the own cells here; their initializers set them to empty
// afterwards. The node must therefore stay where it was built.
ArrayNode::ArrayNode(const Layout& slotLayout, const Class* elementClass, ARRAY_UNDERLYING_MODE slotMode, bool isSigned)
    : ArrayCells{&ownCount, &ownElements}, slot(slotLayout), mode(slotMode), signedCount(isSigned) {
    kind = Kind::Array;
    type = elementClass;
}

void* ArrayChild(Node& parent, const ArrayClass& type, const void* pointerField) {
    const std::uint32_t position = OffsetIn(parent, pointerField);
    if (ArrayNode* const cached = FindView(parent, Role::Array, position, 0))
        return cached->publicObject;
    return AddView(parent, type, BufferAt(parent, position, Buffer::Kind::Array), Role::Array, 0).publicObject;
}

void DropCachedElements(Node& parent, const void* pointerField) noexcept {
    if (ArrayNode* const cached = FindView(parent, Role::Array, OffsetIn(parent, pointerField), 0))
        RebindArray(*cached);
}

void* RowChild(Node& parent, const ArrayClass& type, const void* pointerField, std::uint32_t row) {
    const std::uint32_t position = OffsetIn(parent, pointerField);
    const Buffer& rows = BufferAt(parent, position, Buffer::Kind::Rows);
    const bool present = LoadPointer(pointerField) && LoadPointer(FieldAt(parent.data, rows.extent));
    // The bound is checked before the cache, so a view kept from a time when the structure had
    // more rows is not handed out. If either table is missing, the bound is 0 and every row is
    // refused.
    CheckedIndex(row, present ? static_cast<std::int64_t>(LengthOf(rows, parent.data)) : 0);
    if (ArrayNode* const cached = FindView(parent, Role::Row, position, row))
        return cached->publicObject;
    return AddView(parent, type, rows, Role::Row, row).publicObject;
}

void ResizeArray(ArrayNode& array, std::uint32_t length, const Layout& filler) {
    const bool present = LoadPointer(array.pointer) != nullptr;
    // A count without elements is treated as an array with nothing to keep: asked for the length 3
    // it already claims, it gets 3 defaults. Going from 3 present elements to 5, only the last 2
    // are filled, as the first 3 are carried over.
    if (length != array.Length() || (length != 0 && !present))
        Install(array, ElementBlock::Defaults(filler, length, present ? array.Length() : 0), true);
}

void ReshapeGrid(Node& parent, void* pointerField, std::uint32_t rows, std::uint32_t columns, OldCells oldCells) {
    const Buffer& grid = BufferAt(parent, OffsetIn(parent, pointerField), Buffer::Kind::Grid);
    WritableField(parent, pointerField);
    // Widened before the multiplication: 70000 by 70000 is 4900000000, which does not fit in 32
    // bits.
    const std::size_t length = std::size_t{rows} * columns;
    // Going from 2 by 6 to 3 by 4 leaves the 12 cells where they are, even with OldCells::Drop,
    // and changes only the counts.
    if (length != CellsOf(grid, parent.data))
        ResizeGrid(parent, grid, length, oldCells);
    // The counts are written last, because ResizeGrid() still reads the old ones and may throw.
    std::memcpy(FieldAt(parent.data, grid.count), &rows, sizeof rows);
    std::memcpy(FieldAt(parent.data, grid.extent), &columns, sizeof columns);
}

void HandOverElements(ArrayNode& source, ArrayNode& target) { HandOverPlan(source, target).Apply(); }

void HandOverTogether(ArrayNode* const* pairs, std::size_t count) {
    const auto targetOf = [pairs](std::size_t pair) -> ArrayNode& { return *pairs[2 * pair + 1]; };
    // Views of one structure on one count each change the other's cells: they change in turn.
    const auto shareCount = [](const ArrayNode& first, const ArrayNode& second) {
        return &first != &second && !first.OwnsCells() && !second.OwnsCells() && first.parent == second.parent &&
               first.buffer && second.buffer && SharesCount(*first.buffer, *second.buffer);
    };
    // Compares each target with those before it. One pair on a shared count is enough to hand over
    // all of them one by one.
    for (std::size_t pair = 0; pair < count; ++pair) {
        for (std::size_t other = 0; other < pair; ++other) {
            if (shareCount(targetOf(pair), targetOf(other))) {
                for (std::size_t each = 0; each < count; ++each)
                    HandOverElements(*pairs[2 * each], targetOf(each));
                return;
            }
        }
    }
    // Every plan is made before the first is applied, so a failure on the way leaves the targets
    // as they were. An entry stays empty for a pair that is skipped.
    std::array<std::optional<HandOverPlan>, kMaxHandedOverTogether> plans;
    if (count > plans.size())
        throw std::logic_error("too many arrays handed over together");
    for (std::size_t pair = 0; pair < count; ++pair) {
        // With a given to x and then b given to x, only the second pair gets a plan, and a keeps
        // its elements.
        bool givenAgain = false; // The last one given for a target is what it gets, as one after the other would do.
        for (std::size_t later = pair + 1; later < count; ++later)
            givenAgain = givenAgain || &targetOf(later) == &targetOf(pair);
        if (!givenAgain)
            plans[pair].emplace(*pairs[2 * pair], targetOf(pair));
    }
    for (std::optional<HandOverPlan>& plan : plans) {
        if (plan)
            plan->Apply();
    }
    // Left to its destructor, the array would destroy the plans from last to first.
    for (std::optional<HandOverPlan>& plan : plans)
        plan.reset(); // The former lists go back in the order of their arrays.
}

void ForgetElements(ArrayNode& array) noexcept {
    // Writes through the current count and pointer, so for a view it is the parent's fields that
    // are emptied.
    DropElements(array);
    StorePointer(array.pointer, nullptr);
    *array.count = 0;
}

void RebindArray(ArrayNode& array, ElementReassignment* kept) noexcept {
    if (!kept)
        DropElements(array);
    // Must come before BindCells(), which may turn the count and pointer away from the own cells.
    if (array.OwnsCells()) // A row that was missing, which keeps no elements.
        ReleaseOwnElements(array);
    BindCells(array);
    if (kept)
        kept->Apply(); // While the former elements are still there.
}

void* ElementsToKeep(const ArrayNode& view, void* record) {
    // A count that has changed since the wrappers were built no longer matches their slots, and
    // such wrappers cannot be carried over.
    if (!view.firstChild || view.OwnsCells() || !view.buffer || view.wrapperSlots != view.Length())
        return nullptr;
    const Buffer& buffer = *view.buffer;
    const void* count = FieldAt(record, buffer.count);
    void* elements = LoadPointer(FieldAt(record, buffer.pointer));
    if (view.role == Role::Row) { // As BindCells() finds them.
        void* const lengths = LoadPointer(FieldAt(record, buffer.extent));
        if (!elements || !lengths || view.row >= LengthOf(buffer, record))
            return nullptr;
        count = FieldAt(lengths, view.row * sizeof(std::uint32_t));
        elements = LoadPointer(FieldAt(elements, view.row * sizeof(void*)));
    }
    // A view of 3 elements keeps its wrappers if the record has 3 elements there too; with 4, or
    // with a null pointer, it does not.
    return elements && LoadCount(count, view.signedCount) == view.Length() ? elements : nullptr;
}

void RepointArray(ArrayNode& array) noexcept { BindCells(array); }

void DetachArray(ArrayNode& array) noexcept {
    // Cleared even for a row that was missing, which already stands on its own cells and needs
    // nothing else.
    array.buffer = nullptr;
    if (array.OwnsCells())
        return;
    DropElements(array);
    try {
        // The copy is read through the parent's fields, so the parent's structure must still
        // exist, and the count and pointer move to the own cells only afterwards.
        TakeIntoOwnCells(array, CopyOf(array, Fidelity::Exact));
    } catch (const std::bad_alloc&) {
        array.ownCount = 0;
    }
    array.count = &array.ownCount;
    array.pointer = &array.ownElements;
}

void FreeWrapperSlots(ArrayNode& array) noexcept {
    // The size comes from wrapperSlots, with which the table was allocated, since the array's
    // count may have changed since. The element nodes themselves are not freed here.
    FreeNodeMemory(std::exchange(array.wrappers, nullptr), array.wrapperSlots * sizeof(Node*));
    array.wrapperSlots = 0;
}

void EndArray(ArrayNode& array) noexcept {
    // The elements of a view belong to the parent's structure and are left to it.
    if (array.OwnsCells())
        ReleaseOwnElements(array);
    FreeWrapperSlots(array);
}

ArrayPtr::ArrayPtr(const Layout& element)
    : cells(new ArrayNode(element, nullptr, ARRAY_UNDERLYING_MODE::Records, false)) {}

ArrayPtr::ArrayPtr(const Class& element, ARRAY_UNDERLYING_MODE mode, bool signedCount)
    : cells(new ArrayNode(SlotLayout(element, mode), &element, mode, signedCount)) {}

// With an element class both objects share one node, so a change through one shows in the other.
// Without one the copy is independent.
ArrayPtr::ArrayPtr(const ArrayPtr& other) : cells(other.cells ? &NewCopyOrView(NodeIn(other)) : nullptr) {}

/// As for a wrapper: an array that a getter handed out stays with its parent, and the new one gets a copy.
ArrayPtr::ArrayPtr(ArrayPtr&& other) : cells(other.cells) {
    if (cells && IsHandedOut(NodeIn(other), &other))
        cells = &NewOwningCopy(NodeIn(other));
    else
        other.cells = nullptr;
}

ArrayPtr& ArrayPtr::operator=(const ArrayPtr& other) {
    // Assigning an empty pointer changes nothing; it does not clear the target. The same goes for
    // two objects that already share a node.
    if (!other.cells || cells == other.cells)
        return *this;
    const ArrayNode& source = NodeIn(other);
    // The node stays and only its elements change, so views and other holders of this node see the
    // new ones.
    if (cells)
        Install(NodeIn(*this), CopyOf(source, source.type ? Fidelity::DataCopy : Fidelity::Exact), false);
    else
        cells = &NewOwningCopy(source);
    return *this;
}

ArrayPtr& ArrayPtr::operator=(ArrayPtr&& other) {
    if (!other.cells || IsHandedOut(NodeIn(other), &other))
        return *this = other;
    // Nodes may trade places only if both are plain and stand alone. A view is tied to its parent,
    // and a wrapper array may be shared, so those take a copy into the node they have.
    const auto isPlainOwner = [](const ArrayNode& array) { return !array.type && array.role == Role::Standalone; };
    if (cells && !(isPlainOwner(NodeIn(*this)) && isPlainOwner(NodeIn(other))))
        return *this = other;
    std::swap(cells, other.cells);
    return *this;
}

ArrayPtr::~ArrayPtr() {
    if (cells)
        Release(NodeIn(*this));
}

std::uint32_t ArrayPtr::Checked(std::int64_t index) const {
    const ArrayNode& array = NodeIn(*this);
    // The 64-bit comparison refuses negative and too large indexes without wrapping, and makes the
    // cast below exact. Missing elements refuse every index, whatever the count says.
    if (index < 0 || index >= array.Length() || !LoadPointer(array.pointer))
        throw std::out_of_range(array.type ? "out of range interface array" : kOutOfRange);
    return static_cast<std::uint32_t>(index);
}

void* ArrayPtr::WrapperAt(std::uint32_t index) const {
    ArrayNode& array = NodeIn(*this);
    // The table is sized by the count of this moment, which wrapperSlots remembers. The index must
    // have been checked by the caller.
    if (!array.wrappers) {
        if (MayNeedElementPreparation(array)) // Its elements' wrappers write their scalars straight into them.
            PrepareElementWrites(array, 0, array.Length());
        array.wrappers = static_cast<Node**>(AllocateNodeMemory(array.Length() * sizeof(Node*)));
        array.wrapperSlots = array.Length();
    }
    // The entry is set last, so if building the wrapper throws, it stays null and the next access
    // tries again. This relies on the table's memory coming zeroed.
    if (!array.wrappers[index]) {
        Node& element = NewElement(array, index);
        Attach(array, element, Role::Element, index);
        array.type->embody(element);
        array.wrappers[index] = &element;
    }
    return array.wrappers[index]->publicObject;
}

void* ArrayPtr::ElementToWrite(std::uint32_t index) const {
    ArrayNode& array = NodeIn(*this);
    if (MayNeedElementPreparation(array))
        PrepareElementWrites(array, index, 1);
    // The pointer is read only after the preparation, so the address lies in the storage that the
    // array has by then.
    return FieldAt(LoadPointer(array.pointer), std::size_t{index} * array.slot.size);
}

void ArrayPtr::Resize(std::int64_t count) const {
    // The cast below would turn -1 into 4294967295.
    if (count < 0)
        throw std::length_error("negative array size");
    ResizeArray(NodeIn(*this), static_cast<std::uint32_t>(count), NodeIn(*this).slot);
}

void AssignElements(ArrayNode& array, const void* elements, std::uint32_t count, Fidelity fidelity) {
    // The copy is complete before anything is replaced, so the given elements may lie in the array
    // itself.
    Install(array, ElementBlock::Copy(array.slot, elements, count, fidelity), false);
}

void ArrayPtr::Assign(const void* elements, std::uint32_t count) const {
    AssignElements(NodeIn(*this), elements, count, Fidelity::Exact);
}

SiblingResize::SiblingResize(ArrayNode& resized, std::size_t length) : array(resized), oldLength(resized.Length()) {
    if (array.OwnsCells() || length == oldLength)
        return;
    for (const Buffer& buffer : array.parent->type->layout) {
        // The cell is looked up with the array's own row, so for a jagged array it is the same row
        // of the other field.
        void* const cell = SharesCount(buffer, *array.buffer) ? PointerCell(array, buffer) : nullptr;
        const bool present = cell && LoadPointer(cell);
        // A missing sibling that may be null stays null; one that may not gets a full set of
        // defaults. Going from 2 to 4, a present one keeps its 2 elements and gets 2 defaults.
        if (present || (cell && !buffer.mayBeNull))
            siblings.at(used++) = {cell, ElementBlock::Defaults(*buffer.element, length, present ? oldLength : 0)};
    }
}

void SiblingResize::Apply() noexcept {
    if (used == 0)
        return;
    // Views on the same count are recognized by its address. Their wrappers point into storage
    // that is about to be replaced, so they go first.
    for (Node* child = array.parent->firstChild; child; child = child->nextSibling) {
        if (child->kind == Node::Kind::Array && AsArray(*child).count == array.count)
            DropElements(AsArray(*child));
    }
    for (std::size_t index = 0; index < used; ++index)
        siblings[index].elements.Install(siblings[index].cell, oldLength, true);
}

InstallPlan::InstallPlan(ArrayNode& changed, ElementBlock incoming, bool keepsPrefix)
    : array(changed), elements(std::move(incoming)), keepPrefix(keepsPrefix),
      length(static_cast<std::uint32_t>(elements.Length())), sameCount(length == array.Length()),
      lent(PrepareArrayWrite(array, length, keepPrefix)) {
    // Wrappers can be matched with new elements one to one only if there are as many. The length
    // is taken from the member, as the parameter has been moved from.
    if (sameCount)
        reassignment.emplace(array, elements.Data());
    listCopy = CopyOfListToReturn(array, keepPrefix ? length : 0);
    siblings.emplace(array, length);
}

void InstallPlan::Apply() noexcept {
    ReturnList(array, std::move(listCopy), !sameCount, former);
    if (!sameCount)
        DropElements(array);
    siblings->Apply();
    if (lent != 0)
        ForgetBuffers(array.parent->data, array.parent->type->layout, lent);
    // Needs the former length, so the count is written after it: from 5 elements to 3, the
    // installation still sees 5.
    elements.Install(array.pointer, array.Length(), keepPrefix);
    *array.count = length;
    if (reassignment)
        reassignment->Apply(); // While the former elements are still there.
}

// Whether the SDK is loaded is asked once and remembered, so Apply() follows the same decision
// even if that changes in between.
HandOverPlan::HandOverPlan(ArrayNode& from, ArrayNode& to) : source(from), target(to), keepsTarget(!IsLoaded()) {
    if (keepsTarget)
        return;
    DropElements(source);
    if (!target.OwnsCells()) { // A parent frees its own buffers, so a list with a releaser cannot move into one.
        // Without a releaser the source is emptied already here, before Apply(). With one it keeps
        // its list, and the target gets an exact copy.
        install.emplace(target, source.releaser ? CopyOf(source, Fidelity::Exact) : TakeOwnElements(source), false);
        return;
    }
    // The target's wrappers stay if both have, say, 3 elements. A source that has a count but no
    // elements offers them nothing to show, so then they are dropped in Apply().
    if (source.Length() == target.Length() && (LoadPointer(source.pointer) || source.Length() == 0)) {
        // Comes before the reassignment is made, since the source's pointer may lead to the copy
        // afterwards.
        if (target.wrappers)
            ShowCopyOfList(source);
        reassignment.emplace(target, LoadPointer(source.pointer));
    }
}

void HandOverPlan::Apply() noexcept {
    if (keepsTarget)
        return;
    if (install)
        return install->Apply();
    if (!reassignment)
        DropElements(target);
    // The source takes the former elements, which stay until the wrappers show the new ones.
    std::swap(target.ownCount, source.ownCount);
    // Each node's count and pointer lead to its own cells, so swapping the values is enough. The
    // releaser and the marks of a lent list must travel with the elements they describe.
    std::swap(target.ownElements, source.ownElements);
    std::swap(target.releaser, source.releaser);
    std::swap(target.lentElements, source.lentElements);
    std::swap(target.listLentIn, source.listLentIn);
    SwapLending(target, source);
    if (reassignment)
        reassignment->Apply();
    // The plan takes the former elements out of the source, so they last as long as the plan does.
    former = FormerElements(source);
}

} // namespace Ykr::Detail
