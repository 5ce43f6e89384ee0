#include "runtime/Node.h"

#include <Ykr/Error.h>

#include "runtime/ArrayNode.h"
#include "runtime/Lent.h"
#include "runtime/Loader.h"
#include "runtime/NodePool.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Ykr::Detail {
namespace {

struct NodeReleaser {
    void operator()(Node* node) const noexcept { Release(*node); }
};

/// Holds a node while the rest of its set-up may still throw.
using NodeGuard = std::unique_ptr<Node, NodeReleaser>;

std::size_t HeaderSize(const Class& type) { return type.isEntity ? sizeof(EntityNode) : sizeof(Node); }

void* OwnStorage(Node& node) { return FieldAt(&node, HeaderSize(*node.type)); }

void UseOwnStorage(Node& node) noexcept {
    node.data = std::memcpy(OwnStorage(node), node.type->layout.defaults, node.type->layout.size);
    node.ownsData = true;
}

/// A node with room for one structure of its class.
std::size_t NodeSize(const Class& type) { return HeaderSize(type) + type.layout.size; }

Node& AllocateNode(const Class& type) {
    void* const memory = AllocateNodeMemory(NodeSize(type));
    Node* const node = type.isEntity ? new (memory) EntityNode(type) : new (memory) Node;
    node->type = &type;
    return *node;
}

/// The class's get entry point on a handle; a null handle is refused without asking the SDK.
YkrStatus GetContents(const Class& type, YkrHandle handle, void* contents) {
    return handle ? type.get(handle, contents) : YkrStatusInvalidHandle;
}

/// Hands contents that the get entry point gave back to the SDK, if it still runs. False if the caller must free them.
bool GiveBackToSdk(const Class& type, void* contents) noexcept {
    if (!IsSdkRunning())
        return false;
    type.get(nullptr, contents);
    return true;
}

/// The ledgers of the nodes that keep one, by node: only fetched contents that were written into have one, so a node
/// goes without the room for it. Never destroyed, since wrappers with static storage may go at exit.
std::map<const Node*, std::unique_ptr<LentLedger>>& Ledgers() {
    static auto* const ledgers = new std::map<const Node*, std::unique_ptr<LentLedger>>;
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

/// For two nodes that exchange their contents whole: what each knows of the SDK's lending goes along.
void SwapLending(Node& first, Node& second) noexcept {
    std::swap(first.fetched, second.fetched);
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

/// Hands contents back to the SDK, as lent, if they came from it and it still runs. False if the caller must free
/// them.
inline bool ReturnToSdk(Node& node, void* contents) noexcept {
    RestoreLent(node, contents);
    return std::exchange(node.fetched, false) && GiveBackToSdk(*node.type, contents);
}

void ReleaseOwnStorage(Node& node) noexcept {
    if (std::exchange(node.ownsData, false) && !ReturnToSdk(node, OwnStorage(node)))
        ReleaseRecord(node.type->layout, OwnStorage(node));
}

/// For a node that has no children left.
void Dispose(Node& node) noexcept {
    if (node.kind == Node::Kind::Array)
        return DisposeArray(AsArray(node));
    ReleaseOwnStorage(node);
    const std::size_t size = NodeSize(*node.type);
    if (node.kind == Node::Kind::Entity)
        AsEntity(node).~EntityNode();
    FreeNodeMemory(&node, size);
}

enum class Change {
    Refetch,    ///< Everything handed out stays.
    Assignment, ///< Referenced wrappers go, and views lose their handles.
};

void RebindChildren(Node& node, Change change) noexcept;

/// For a view that outlives its record, while the record is still there: it goes on with a copy of the record, or
/// with the defaults if memory is short.
void DetachView(Node& view) noexcept {
    const Layout& layout = view.type->layout;
    void* const own = OwnStorage(view);
    try {
        CloneRecord(layout, own, view.data, Fidelity::Exact);
    } catch (const std::bad_alloc&) {
        ReleaseRecord(layout, own);
    }
    view.data = own;
    view.ownsData = true;
    RebindChildren(view, Change::Refetch);
}

/// A view is part of a structure that its owner releases, so what a get entry point put into one is copied, and the
/// SDK gets its own back at once.
void KeepCopyOfLent(const Class& type, ScratchRecord& contents) {
    ScratchRecord lent(type.layout);
    CloneRecord(type.layout, lent.Data(), contents.Data(), Fidelity::Exact);
    SwapBytes(lent.Data(), contents.Data(), type.layout.size);
    if (GiveBackToSdk(type, lent.Data()))
        lent.Forget();
}

/// Takes a parent's reference away. True if it was the last; otherwise the node lives on alone.
bool Disown(Node& child) noexcept {
    if (--child.references == 0)
        return true;
    if (child.kind == Node::Kind::Array)
        DetachArray(AsArray(child));
    else if (!child.ownsData)
        DetachView(child);
    if (child.kind == Node::Kind::Entity)
        AsEntity(child).holder.KeepSlotHandle();
    child.parent = nullptr;
    return false;
}

void Destroy(Node& root) noexcept {
    root.parent = nullptr;
    for (Node* node = &root; node;) {
        if (Node* const child = node->firstChild) {
            node->firstChild = child->nextSibling;
            node = Disown(*child) ? child : node;
        } else {
            Dispose(*std::exchange(node, node->parent));
        }
    }
}

template <class Predicate> void DropChildren(Node& parent, Predicate isToGo) noexcept {
    for (Node** link = &parent.firstChild; *link;) {
        Node& child = **link;
        if (!isToGo(child)) {
            link = &child.nextSibling;
            continue;
        }
        *link = child.nextSibling;
        if (Disown(child))
            Destroy(child);
    }
}

Node* FindChild(const Node& parent, const Class& type, Role role, std::uint32_t position) {
    Node* child = parent.firstChild;
    while (child && (child->position != position || child->type != &type || child->role != role))
        child = child->nextSibling;
    return child;
}

template <class Make> Node& ChildAt(Node& parent, const Class& type, Role role, const void* field, Make make) {
    const std::uint32_t position = OffsetIn(parent, field);
    if (Node* const cached = FindChild(parent, type, role, position))
        return *cached;
    Node& child = make();
    Attach(parent, child, role, position);
    type.embody(child);
    return child;
}

Node& EmbeddedNode(Node& parent, const Class& type, void* record) {
    return ChildAt(parent, type, Role::Embedded, record, [&]() -> Node& { return NewView(type, record); });
}

/// It has room for a structure of its own, which it shows if the record goes away while the view is still held.
Node& OptionalNode(Node& parent, const Class& type, void* pointerField) {
    return ChildAt(parent, type, Role::Optional, pointerField, [&]() -> Node& {
        Node& view = NewNode(type);
        if (void* const record = LoadPointer(pointerField)) {
            view.data = record;
            view.ownsData = false;
        }
        return view;
    });
}

void RebindOptional(Node& view, void* record, Change change) noexcept {
    if (record)
        view.data = record;
    else if (!view.ownsData)
        UseOwnStorage(view);
    RebindChildren(view, change);
    if (record)
        ReleaseOwnStorage(view);
}

/// Points the views at the node's new contents. The old contents must still be alive: elements are dropped here.
void RebindChildren(Node& node, Change change) noexcept {
    DropChildren(node, [change](const Node& child) {
        return child.role == Role::Spare || (child.role == Role::Referenced && change == Change::Assignment);
    });
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        void* const field = FieldAt(node.data, child->position);
        if (child->role == Role::Array || child->role == Role::Row) {
            RebindArray(AsArray(*child));
        } else if (child->role == Role::Optional) {
            RebindOptional(*child, LoadPointer(field), change);
        } else if (child->role == Role::Embedded) {
            child->data = field;
            RebindChildren(*child, change);
        }
        if (change == Change::Assignment && child->kind == Node::Kind::Entity) {
            AsEntity(*child).holder.Clear();
            AsEntity(*child).status = YkrStatusSuccess;
        }
    }
}

/// A referenced wrapper moves on only if its field has changed, so what the caller did to it otherwise stays. It
/// fetches before it takes the new handle, so that running out of memory leaves it as it was.
void FollowField(EntityNode& entity, YkrHandle handle) {
    if (handle != entity.fieldValue && handle != entity.holder.Cell()) {
        const Class& type = *entity.type;
        ScratchRecord contents(type.layout);
        const YkrStatus status = type.get ? GetContents(type, handle, contents.Data()) : YkrStatusSuccess;
        const bool fetched = type.get && status == YkrStatusSuccess;
        try {
            entity.holder.Adopt(handle);
        } catch (const std::bad_alloc&) {
            if (fetched && GiveBackToSdk(type, contents.Data()))
                contents.Forget();
            throw;
        }
        if (type.get)
            entity.status = status;
        ReplaceContents(entity, contents, fetched); // After a failure, what the SDK wrote, as for a new wrapper.
    }
    entity.fieldValue = handle;
}

void FollowHandleFields(Node& node) {
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        if (child->role == Role::Referenced)
            FollowField(AsEntity(*child), LoadPointer(FieldAt(node.data, child->position)));
        else if (child->kind != Node::Kind::Array)
            FollowHandleFields(*child);
    }
}

/// A new node has no contents to protect, so the SDK fills it in place.
Node& FetchFirst(NodeGuard node) {
    EntityNode& entity = AsEntity(*node);
    if (entity.type->get) {
        entity.status = GetContents(*entity.type, entity.holder.Cell(), entity.data);
        entity.fetched = entity.status == YkrStatusSuccess;
    }
    return *node.release();
}

Node& NewCopy(Node& source, Fidelity fidelity) {
    NodeGuard copy(&NewNode(*source.type));
    CloneRecord(source.type->layout, copy->data, source.data, fidelity);
    if (source.kind == Node::Kind::Entity) {
        AsEntity(*copy).holder.Share(AsEntity(source).holder.Cell());
        AsEntity(*copy).owner = AsEntity(source).owner;
    }
    return *copy.release();
}

/// What moving out of a parent's child gives: all that a move would carry, while the child stays as it is.
Node& NewDetachedCopy(Node& source) {
    Node& copy = NewCopy(source, Fidelity::Exact);
    if (source.kind == Node::Kind::Entity)
        AsEntity(copy).status = AsEntity(source).status;
    return copy;
}

/// The source may be a descendant of the target, and is then gone afterwards.
void CopyAssign(Node& target, Node& source) {
    if (&target == &source)
        return;
    const Layout& layout = target.type->layout;
    if (target.ownsData)
        TakeOver(target);
    const BufferSet lent = LentBuffers(target, target.data, layout, AllBuffersOf(layout));
    ScratchRecord copy(layout);
    CloneRecord(layout, copy.Data(), source.data, Fidelity::DataCopy);
    if (target.kind == Node::Kind::Entity)
        AsEntity(target).holder.Share(AsEntity(source).holder.Cell());
    ForgetBuffers(target.data, layout, lent);
    ExchangeRecords(layout, target.data, copy.Data());
    RebindChildren(target, Change::Assignment);
}

bool MovesWhole(const Layout& layout) {
    return std::none_of(layout.begin(), layout.end(), [](const Buffer& buffer) { return buffer.uncopied; });
}

/// Contents that the SDK lent stay with the flag that says so, so a move between two nodes that hold their own
/// storage carries them along; a view lets go of its lent buffers first, and a node that moves with a view gives its
/// own back.
void MoveContents(Node& target, Node& source) {
    const Layout& layout = target.type->layout;
    const bool carriesLent = target.ownsData && source.ownsData && MovesWhole(layout);
    for (Node* const side : {&target, &source}) {
        if (!side->ownsData)
            WritableBuffers(*side, side->data, layout, AllBuffersOf(layout));
        else if (!carriesLent)
            TakeOver(*side);
    }
    if (target.kind == Node::Kind::Entity) {
        AsEntity(target).holder.TakeFrom(AsEntity(source).holder);
        std::swap(AsEntity(target).status, AsEntity(source).status);
    }
    MoveRecord(layout, target.data, source.data);
    if (carriesLent)
        SwapLending(target, source);

    ++target.references; // Either may be a descendant of the other.
    const NodeGuard keptAlive(&target);
    RebindChildren(source, Change::Assignment);
    RebindChildren(target, Change::Assignment);
}

bool HasBorrowedCell(Node& node) { return node.kind == Node::Kind::Entity && AsEntity(node).holder.IsBorrowed(); }

bool IsSelfContained(Node& node) { return node.role == Role::Standalone && node.ownsData && !HasBorrowedCell(node); }

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->parent) {
        if (above == &ancestor)
            return true;
    }
    return false;
}

/// Whether a move may swap the contents of the two nodes whole: both hold their own structure, the source's handle is
/// its own to give, and neither lies in the other's tree.
bool SwapsWhole(Node& target, Node& source) {
    const auto ownsRecord = [](const Node& node) { return node.ownsData && node.role != Role::Optional; };
    return ownsRecord(target) && ownsRecord(source) && !HasBorrowedCell(source) && MovesWhole(target.type->layout) &&
           !IsWithin(target, source) && !IsWithin(source, target);
}

bool HasOwnStorage(Node& node) { return node.kind == Node::Kind::Array ? AsArray(node).OwnsCells() : node.ownsData; }

/// The node whose storage holds the node's contents: the nearest one, itself included, that is not a view. A view
/// that a caller keeps on a record of its own has none.
Node* StorageOwner(Node& node) {
    Node* owner = &node;
    while (!HasOwnStorage(*owner)) {
        if (!owner->parent)
            return nullptr;
        owner = owner->parent;
    }
    return owner;
}

/// Where an element of an array lies once the array's cells show the copy; the shape is the same as before.
void RepointElement(ArrayNode& array, Node& element) noexcept {
    void* const slot = FieldAt(LoadPointer(array.pointer), element.position * array.slot.size);
    if (array.mode == ARRAY_UNDERLYING_MODE::Handles)
        AsEntity(element).holder.MoveSlot(*static_cast<YkrHandle*>(slot));
    else
        element.data = array.mode == ARRAY_UNDERLYING_MODE::Records ? slot : LoadPointer(slot);
}

/// The parent shows the copy already.
void RepointView(Node& view) noexcept {
    if (view.role == Role::Element)
        return RepointElement(AsArray(*view.parent), view);
    if (HasOwnStorage(view))
        return;
    if (view.kind == Node::Kind::Array)
        return RepointArray(AsArray(view));
    void* const field = FieldAt(view.parent->data, view.position);
    view.data = view.role == Role::Optional ? LoadPointer(field) : field;
}

/// For a node whose contents were replaced by an exact copy: everything handed out shows the copy.
void RepointViews(Node& node) noexcept {
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        if (child->role == Role::Referenced || child->role == Role::Spare)
            continue; // Their contents are their own.
        RepointView(*child);
        if (!HasOwnStorage(*child))
            RepointViews(*child);
    }
}

/// For two nodes that hold their own structures, either of them on a cell that is not its own: the handles are
/// swapped through the cells, and the structures whole, with everything handed out of them, as two wrappers that own
/// theirs exchange them.
void SwapContents(Node& target, Node& source) noexcept {
    if (target.kind == Node::Kind::Entity) {
        AsEntity(target).holder.TakeFrom(AsEntity(source).holder); // The source's cell is its own, so nothing throws.
        std::swap(AsEntity(target).status, AsEntity(source).status);
    }
    SwapBytes(target.data, source.data, target.type->layout.size);
    SwapLending(target, source);
    std::swap(target.firstChild, source.firstChild);
    for (Node* const node : {&target, &source}) {
        for (Node* child = node->firstChild; child; child = child->nextSibling)
            child->parent = node;
        RepointViews(*node);
    }
}

/// Makes the contents of a fetched node the library's at once: an exact copy takes their place, everything handed out
/// shows the copy, and the SDK gets back what it lent.
void TakeOverFetched(Node& owner) {
    const Layout& layout = owner.type->layout;
    ScratchRecord lent(layout);
    CloneRecord(layout, lent.Data(), owner.data, Fidelity::Exact);
    SwapBytes(lent.Data(), owner.data, layout.size);
    RepointViews(owner);
    if (ReturnToSdk(owner, lent.Data()))
        lent.Forget();
}

bool LiesWithin(const void* address, const void* begin, std::size_t size) {
    const std::less<const void*> before;
    return !before(address, begin) && before(address, FieldAt(begin, size));
}

/// The ledger of a fetched node that holds its own storage, begun while the contents are still as lent.
LentLedger& LedgerOf(Node& owner) {
    if (owner.keepsLedger)
        return *Ledgers().at(&owner);
    auto ledger = std::make_unique<LentLedger>(owner.type->layout, owner.data);
    LentLedger& begun = *ledger;
    Ledgers().insert_or_assign(&owner, std::move(ledger));
    owner.keepsLedger = true;
    return begun;
}

/// Remembers a record whose pointers or counts are about to change. False if the record is the library's own, and so
/// holds nothing lent.
bool RememberHolder(Node& owner, const Layout& layout, void* record) {
    LentLedger& ledger = LedgerOf(owner);
    if (LiesWithin(record, owner.data, owner.type->layout.size))
        ledger.RememberContents(owner.data);
    else if (ledger.LiesInLentBlock(record))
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

BufferSet AllBuffersOf(const Layout& layout) {
    return layout.bufferCount == 64 ? ~BufferSet{0} : (BufferSet{1} << layout.bufferCount) - 1;
}

BufferSet LentBuffers(Node& node, void* record, const Layout& layout, BufferSet buffers) {
    Node* const owner = StorageOwner(node);
    if (!owner || !owner->fetched || buffers == 0 || !RememberHolder(*owner, layout, record))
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
    // A copy of the lent buffers alone, made from the record with every other pointer hidden.
    alignas(std::max_align_t) char masked[kMaxRecordSize];
    std::memcpy(masked, record, layout.size);
    ForgetBuffers(masked, layout, AllBuffersOf(layout) & ~lent);
    ScratchRecord copy(layout);
    CloneRecord(layout, copy.Data(), masked, Fidelity::Exact);

    bool viewable = false; // Texts and data have no views of their own.
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        const Buffer& buffer = layout.buffers[index];
        if ((lent >> index & 1) == 0)
            continue;
        StorePointer(FieldAt(record, buffer.pointer), LoadPointer(FieldAt(copy.Data(), buffer.pointer)));
        viewable = viewable || (buffer.kind != Buffer::Kind::Text && buffer.kind != Buffer::Kind::Datum);
    }
    ForgetBuffers(copy.Data(), layout, lent);
    if (viewable)
        RepointViews(*StorageOwner(node));
    return lent;
}

bool HoldsLentContents(Node& node) {
    Node* const owner = StorageOwner(node);
    return owner && owner->fetched;
}

void TakeOver(Node& node) {
    if (!node.ownsData) {
        WritableBuffers(node, node.data, node.type->layout, AllBuffersOf(node.type->layout));
    } else if (node.fetched) {
        TakeOverFetched(node);
    }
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

Node& NewNode(const Class& type, YkrHandle owner) {
    Node& node = AllocateNode(type);
    UseOwnStorage(node);
    if (type.isEntity)
        AsEntity(node).owner = owner;
    return node;
}

Node& NewNodeOnHandle(const Class& type, YkrHandle handle) {
    NodeGuard node(&NewNode(type));
    AsEntity(*node).holder.Adopt(handle);
    AsEntity(*node).fieldValue = handle;
    return FetchFirst(std::move(node));
}

Node& NewNodeOnSlot(const Class& type, YkrHandle& slot) {
    NodeGuard node(&NewNode(type));
    AsEntity(*node).holder.BorrowSlot(slot);
    return FetchFirst(std::move(node));
}

Node& NewNodeOnCellOf(const Class& type, Node& source) {
    NodeGuard node(&NewNode(type));
    AsEntity(*node).holder.BorrowCellOf(AsEntity(source).holder);
    return FetchFirst(std::move(node));
}

Node& NewView(const Class& type, void* record) {
    Node& view = AllocateNode(type); // Room for a copy, should the view outlive its record.
    view.data = record;
    return view;
}

void Release(Node& node) noexcept {
    if (--node.references == 0)
        Destroy(node);
}

void Attach(Node& parent, Node& child, Role role, std::uint32_t position) noexcept {
    child.parent = &parent;
    child.role = role;
    child.position = position;
    child.nextSibling = std::exchange(parent.firstChild, &child);
}

bool IsHandedOut(const Node& node, const void* pointer) {
    const std::less<const void*> before;
    return !before(pointer, std::begin(node.publicObject)) && before(pointer, std::end(node.publicObject));
}

std::uint32_t OffsetIn(const Node& node, const void* field) {
    return static_cast<std::uint32_t>(static_cast<const char*>(field) - static_cast<const char*>(node.data));
}

void* EmbeddedChild(Node& parent, const Class& type, void* record) {
    return EmbeddedNode(parent, type, record).publicObject;
}

void* OptionalChild(Node& parent, const Class& type, void* pointerField) {
    if (!LoadPointer(pointerField))
        throw Error(YkrStatusAbsent);
    return OptionalNode(parent, type, pointerField).publicObject;
}

void* ReferencedChild(Node& parent, const Class& type, YkrHandle& field) {
    const auto make = [&]() -> Node& { return NewNodeOnHandle(type, field); };
    return ChildAt(parent, type, Role::Referenced, &field, make).publicObject;
}

void AssignEmbedded(Node& parent, void* record, Node& source) {
    CopyAssign(EmbeddedNode(parent, *source.type, record), source);
}

void AssignOptional(Node& parent, void* pointerField, Node& source) {
    pointerField = WritableField(parent, pointerField);
    Node& view = OptionalNode(parent, *source.type, pointerField);
    if (LoadPointer(pointerField))
        return CopyAssign(view, source);

    // The view is on its own storage. Fill that, and only then move it into a record that the parent owns.
    ElementBlock record = ElementBlock::Defaults(view.type->layout, 1);
    CopyAssign(view, source);
    SwapBytes(record.Data(), view.data, view.type->layout.size);
    StorePointer(pointerField, record.Release());
    RebindOptional(view, LoadPointer(pointerField), Change::Refetch);
}

void DropReferenced(Node& parent, const YkrHandle& field) noexcept {
    const std::uint32_t position = OffsetIn(parent, &field);
    DropChildren(parent,
                 [=](const Node& child) { return child.role == Role::Referenced && child.position == position; });
}

void DropElements(ArrayNode& array) noexcept {
    DropChildren(array, [](const Node& /*element*/) { return true; });
    FreeWrapperSlots(array);
}

ElementReassignment::ElementReassignment(ArrayNode& reassigned, void* incoming) : array(reassigned) {
    if (!array.firstChild)
        return; // No wrappers, as in every array of plain values.
    const Class& type = *array.type;
    for (Node* element = array.firstChild; element && array.mode == ARRAY_UNDERLYING_MODE::Pointers;
         element = element->nextSibling) {
        void* const slot = FieldAt(incoming, element->position * array.slot.size);
        if (!LoadPointer(slot)) // The incoming elements are still the caller's to free if anything throws.
            StorePointer(slot, ElementBlock::Defaults(type.layout, 1).Release());
    }
    if (array.mode != ARRAY_UNDERLYING_MODE::Handles)
        return;
    try {
        for (Node* element = array.firstChild; element; element = element->nextSibling) {
            const YkrHandle handle = static_cast<const YkrHandle*>(incoming)[element->position];
            if (handle == AsEntity(*element).holder.Cell())
                continue; // The wrapper keeps what it holds, as an assignment of the same handle would.
            fetched.push_back({&AsEntity(*element), YkrStatusSuccess, std::make_unique<ScratchRecord>(type.layout)});
            if (type.get)
                fetched.back().status = GetContents(type, handle, fetched.back().contents->Data());
        }
    } catch (...) {
        GiveBackFetched(); // No destructor runs for an object that was not built.
        throw;
    }
}

ElementReassignment::~ElementReassignment() { GiveBackFetched(); }

void ElementReassignment::GiveBackFetched() noexcept {
    for (Fetched& entry : fetched) {
        if (array.type->get && entry.status == YkrStatusSuccess && GiveBackToSdk(*array.type, entry.contents->Data()))
            entry.contents->Forget();
    }
    fetched.clear();
}

void ElementReassignment::Apply() noexcept {
    for (Node* element = array.firstChild; element; element = element->nextSibling) {
        void* const slot = FieldAt(LoadPointer(array.pointer), element->position * array.slot.size);
        if (array.mode == ARRAY_UNDERLYING_MODE::Handles) {
            AsEntity(*element).holder.MoveSlot(*static_cast<YkrHandle*>(slot));
            continue;
        }
        element->data = array.mode == ARRAY_UNDERLYING_MODE::Records ? slot : LoadPointer(slot);
        RebindChildren(*element, Change::Assignment);
    }
    for (Fetched& entry : fetched) { // What a new wrapper on the slot would show, with nothing of the former entity's.
        EntityNode& element = *entry.element;
        SwapBytes(element.data, entry.contents->Data(), element.type->layout.size);
        RebindChildren(element, Change::Assignment);
        if (ReturnToSdk(element, entry.contents->Data()))
            entry.contents->Forget();
        element.fetched = element.type->get && entry.status == YkrStatusSuccess;
        element.status = entry.status;
    }
    fetched.clear();
}

void ReplaceContents(Node& node, ScratchRecord& contents, bool fromGet) {
    if (!node.ownsData) {
        TakeOver(node);
        if (fromGet)
            KeepCopyOfLent(*node.type, contents);
        fromGet = false;
    }
    SwapBytes(node.data, contents.Data(), node.type->layout.size);
    RebindChildren(node, Change::Refetch);
    if (ReturnToSdk(node, contents.Data()))
        contents.Forget();
    node.fetched = fromGet && node.ownsData;
    FollowHandleFields(node);
}

YkrHandle HandleIn(const NodePtr& entity) { return entity.Get() ? AsEntity(*entity.Get()).holder.Cell() : nullptr; }

YkrStatus StatusIn(const NodePtr& entity) {
    return entity.Get() ? AsEntity(*entity.Get()).status : YkrStatusInvalidHandle;
}

bool HasOwnershipIn(const NodePtr& entity) { return entity.Get() && AsEntity(*entity.Get()).holder.HasOwnership(); }

void ReleaseOwnershipIn(const NodePtr& entity) {
    if (entity.Get())
        AsEntity(*entity.Get()).holder.ReleaseOwnership();
}

YkrStatus FetchNode(Node& entity) {
    const Class& type = *entity.type;
    if (!type.get)
        return YkrStatusSuccess;
    ScratchRecord fetched(type.layout);
    const YkrStatus status = GetContents(type, AsEntity(entity).holder.Cell(), fetched.Data());
    AsEntity(entity).status = status;
    if (status == YkrStatusSuccess) // A failure keeps the earlier contents, and what it wrote is freed here.
        ReplaceContents(entity, fetched, true);
    return status;
}

YkrStatus CommitNode(Node& entity) {
    const Class& type = *entity.type;
    if (!type.create && !type.modify)
        return YkrStatusSuccess;
    EntityNode& node = AsEntity(entity);
    YkrHandle& cell = node.holder.Cell();
    if (cell)
        node.status = type.modify ? type.modify(cell, node.data) : YkrStatusInvalidHandle;
    else
        node.status = type.create ? type.create(node.owner, node.data, &cell) : YkrStatusInvalidHandle;
    return node.status;
}

NodePtr::NodePtr(const NodePtr& other) : node(other.node ? &NewCopy(*other.node, Fidelity::DataCopy) : nullptr) {}

NodePtr::NodePtr(NodePtr&& other) noexcept : node(other.node) {
    if (!node || !IsHandedOut(*node, &other)) {
        other.node = nullptr;
        return;
    }
    try {
        node = &NewDetachedCopy(*node);
    } catch (const std::bad_alloc&) {
        ++node->references; // A move cannot fail, so this becomes a second view, which is copied if it outlives its
                            // parent.
    }
}

NodePtr& NodePtr::operator=(const NodePtr& other) {
    if (!node && other.node)
        node = &NewCopy(*other.node, Fidelity::DataCopy);
    else if (other.node)
        CopyAssign(*node, *other.node);
    return *this;
}

NodePtr& NodePtr::operator=(NodePtr&& other) {
    if (!other.node || node == other.node)
        return *this;
    if (!node) {
        node = IsHandedOut(*other.node, &other) ? &NewDetachedCopy(*other.node) : std::exchange(other.node, nullptr);
    } else if (IsSelfContained(*node) && IsSelfContained(*other.node) && MovesWhole(node->type->layout)) {
        std::swap(node, other.node);
        if (node->kind == Node::Kind::Entity) {
            AsEntity(*node).holder.SwapConversions(AsEntity(*other.node).holder);
            std::swap(AsEntity(*node).owner, AsEntity(*other.node).owner);
        }
    } else if (SwapsWhole(*node, *other.node)) {
        SwapContents(*node, *other.node);
    } else if (other.node->role == Role::Element && HasBorrowedCell(*other.node)) {
        // The slot keeps its handle, so its wrapper keeps the structure that goes with it.
        MoveContents(*node, *NodeGuard(&NewDetachedCopy(*other.node)));
    } else {
        MoveContents(*node, *other.node);
    }
    return *this;
}

NodePtr::~NodePtr() {
    if (node)
        Release(*node);
}

} // namespace Ykr::Detail
