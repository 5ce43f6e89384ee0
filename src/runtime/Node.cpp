#include "runtime/Node.h"

#include <Ykr/Error.h>

#include "runtime/ArrayNode.h"
#include "runtime/Lent.h"
#include "runtime/Loader.h"
#include "runtime/NodePool.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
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

void ReleaseOwnStorage(Node& node) noexcept {
    if (std::exchange(node.ownsData, false) && !ReturnToSdk(node, OwnStorage(node)))
        ReleaseRecord(node.type->layout, OwnStorage(node));
}

/// The memory of a node whose contents are gone, an entity's holder with it.
[[gnu::always_inline]] inline void FreeNode(Node& node) noexcept {
    if (node.kind == Node::Kind::Array)
        return FreeNodeMemory(&AsArray(node), sizeof(ArrayNode));
    const std::size_t size = NodeSize(*node.type);
    if (node.kind == Node::Kind::Entity)
        AsEntity(node).~EntityNode();
    FreeNodeMemory(&node, size);
}

/// For a node whose contents are gone while text views on it live: its memory stays, ended, and they read that it
/// ended and nothing else of it. What stays of an entity is a plain header of the same size, its holder gone.
void KeepForTextViews(Node& node) noexcept {
    if (node.kind == Node::Kind::Entity) {
        const Class& type = *node.type;
        const std::uint32_t views = node.textViews;
        AsEntity(node).~EntityNode();
        new (&node) Node{};
        node.type = &type;
        node.textViews = views;
    }
    node.ended = true;
}

/// For a node that has no children left.
[[gnu::always_inline]] inline void Dispose(Node& node) noexcept {
    if (node.kind == Node::Kind::Array)
        EndArray(AsArray(node));
    else
        ReleaseOwnStorage(node);
    if (node.textViews == 0)
        FreeNode(node);
    else
        KeepForTextViews(node);
}

enum class Change {
    Refetch,    ///< Everything handed out stays.
    Assignment, ///< Referenced wrappers go, and views lose their handles.
};

/// Within a refetch, `plan` says which arrays keep their element wrappers.
void RebindChildren(Node& node, Change change, const RefetchPlan* plan = nullptr) noexcept;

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

/// Takes a parent's reference away. True if it was the last; otherwise the node lives on alone. A cell holds no
/// reference of its parent's: one that its value let go goes now, and one still held lives on alone.
[[gnu::always_inline]] inline bool Disown(Node& child) noexcept {
    if (child.role == Role::Cell ? child.references == 0 : --child.references == 0)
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

void RebindOptional(Node& view, void* record, Change change, const RefetchPlan* plan = nullptr) noexcept {
    if (record)
        view.data = record;
    else if (!view.ownsData)
        UseOwnStorage(view);
    RebindChildren(view, change, plan);
    if (record)
        ReleaseOwnStorage(view);
}

/// Points the views at the node's new contents. The old contents must still be alive: elements are dropped here, but
/// for those that the plan keeps.
void RebindChildren(Node& node, Change change, const RefetchPlan* plan) noexcept {
    DropChildren(node, [change](const Node& child) {
        return child.role == Role::Spare || child.role == Role::Cell ||
               (child.role == Role::Referenced && change == Change::Assignment);
    });
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        void* const field = FieldAt(node.data, child->position);
        if (child->role == Role::Array || child->role == Role::Row) {
            RebindArray(AsArray(*child), plan ? plan->For(AsArray(*child)) : nullptr);
        } else if (child->role == Role::Optional) {
            RebindOptional(*child, LoadPointer(field), change, plan);
        } else if (child->role == Role::Embedded) {
            child->data = field;
            RebindChildren(*child, change, plan);
        }
        if (change == Change::Assignment && child->kind == Node::Kind::Entity) {
            AsEntity(*child).holder.Clear();
            AsEntity(*child).status = YkrStatusSuccess;
        }
    }
}

void SwapInContents(Node& node, ScratchRecord& contents, bool fromGet, RefetchPlan& plan);

/// A referenced wrapper moves on only if its field has changed, so what the caller did to it otherwise stays. It
/// fetches, for itself and for the element wrappers that it keeps, before it takes the new handle, so that running
/// out of memory leaves it as it was.
void FollowField(EntityNode& entity, YkrHandle handle) {
    if (handle != entity.fieldValue && handle != entity.holder.Cell())
        FieldFollower(entity, handle).Apply();
    entity.fieldValue = handle;
}

/// Also in the records of the element wrappers that a refetch kept; an entity on a handle slot has contents of its own.
/// A wrapper that `plan` readied to follow does so without failing.
void FollowHandleFields(Node& node, RefetchPlan& plan) {
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        if (child->role == Role::Referenced) {
            if (!plan.Follow(AsEntity(*child)))
                FollowField(AsEntity(*child), LoadPointer(FieldAt(node.data, child->position)));
        } else if (child->kind != Node::Kind::Array || AsArray(*child).mode != ARRAY_UNDERLYING_MODE::Handles) {
            FollowHandleFields(*child, plan);
        }
    }
}

/// The node owns its storage, and the plan was made for `contents`.
void SwapInContents(Node& node, ScratchRecord& contents, bool fromGet, RefetchPlan& plan) {
    SwapBytes(node.data, contents.Data(), node.type->layout.size);
    RebindChildren(node, Change::Refetch, &plan);
    if (ReturnToSdk(node, contents.Data()))
        contents.Forget();
    node.lentIn = fromGet && node.ownsData ? CurrentSdkRun() : 0;
    plan.Finish(node);
    FollowHandleFields(node, plan);
}

/// A new node has no contents to protect, so the SDK fills it in place.
Node& FetchFirst(NodeGuard node) {
    EntityNode& entity = AsEntity(*node);
    if (entity.type->get) {
        entity.status = GetContents(*entity.type, entity.holder.Cell(), entity.data);
        entity.lentIn = entity.status == YkrStatusSuccess ? CurrentSdkRun() : 0;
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

/// Registers ahead the handle that an assignment or a move stores in an entity node, where the node is to give the SDK
/// back what it lent first, so that storing the handle cannot fail then.
HandleReservation ReserveStoredHandle(Node& target, Node& source, bool needed) {
    if (!needed || target.kind != Node::Kind::Entity)
        return {};
    return {AsEntity(target).holder, AsEntity(source).holder.Cell()};
}

/// The source may be a descendant of the target, and is then gone afterwards. All that can fail comes before the
/// target gives the SDK back what it was lent.
void CopyAssign(Node& target, Node& source) {
    if (&target == &source)
        return;
    const Layout& layout = target.type->layout;
    ScratchRecord copy(layout);
    CloneRecord(layout, copy.Data(), source.data, Fidelity::DataCopy);
    std::optional<TakeOverPlan> takeOver;
    if (target.ownsData)
        takeOver.emplace(target);
    HandleReservation reserved = ReserveStoredHandle(target, source, takeOver && takeOver->GivesBack());
    if (takeOver)
        takeOver->Apply();
    const BufferSet lent = LentBuffers(target, target.data, layout, AllBuffersOf(layout));
    if (target.kind == Node::Kind::Entity)
        AsEntity(target).holder.Share(AsEntity(source).holder.Cell());
    reserved.End();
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
    std::optional<TakeOverPlan> takeOvers[2];
    if (!carriesLent) { // Both are ready before either gives the SDK anything back.
        takeOvers[0].emplace(target);
        takeOvers[1].emplace(source);
    }
    const auto givesBack = [](const std::optional<TakeOverPlan>& takeOver) {
        return takeOver && takeOver->GivesBack();
    };
    HandleReservation reserved =
        ReserveStoredHandle(target, source, givesBack(takeOvers[0]) || givesBack(takeOvers[1]));
    for (std::optional<TakeOverPlan>& takeOver : takeOvers) {
        if (takeOver)
            takeOver->Apply();
    }
    if (target.kind == Node::Kind::Entity) {
        AsEntity(target).holder.TakeFrom(AsEntity(source).holder);
        std::swap(AsEntity(target).status, AsEntity(source).status);
    }
    reserved.End();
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

/// Where an element of an array lies once the array's cells show the copy; the shape is the same as before.
void RepointElement(ArrayNode& array, Node& element) noexcept {
    void* const slot = FieldAt(LoadPointer(array.pointer), element.position * array.slot.size);
    if (array.mode == ARRAY_UNDERLYING_MODE::Handles)
        AsEntity(element).holder.MoveSlot(*static_cast<YkrHandle*>(slot));
    else
        element.data = array.mode == ARRAY_UNDERLYING_MODE::Records ? slot : LoadPointer(slot);
}

/// The buffer of the parent's structure whose records a cell of this class views.
const Buffer* CellBuffer(const Node& parent, const Class& type) {
    for (const Buffer& buffer : parent.type->layout) {
        if (buffer.element == &type.layout && (buffer.kind == Buffer::Kind::Array || buffer.kind == Buffer::Kind::Grid))
            return &buffer;
    }
    return nullptr;
}

void* CellRecord(const Node& parent, const Class& type, std::size_t index) {
    return FieldAt(LoadPointer(FieldAt(parent.data, CellBuffer(parent, type)->pointer)), index * type.layout.size);
}

/// The parent shows the copy already.
void RepointView(Node& view) noexcept {
    if (view.role == Role::Element)
        return RepointElement(AsArray(*view.parent), view);
    if (view.role == Role::Cell && !view.ownsData) {
        view.data = CellRecord(*view.parent, *view.type, view.position);
        return;
    }
    if (HasOwnStorage(view))
        return;
    if (view.kind == Node::Kind::Array)
        return RepointArray(AsArray(view));
    void* const field = FieldAt(view.parent->data, view.position);
    view.data = view.role == Role::Optional ? LoadPointer(field) : field;
}

} // namespace

Node* StorageOwner(Node& node) {
    Node* owner = &node;
    while (!HasOwnStorage(*owner)) {
        if (!owner->parent)
            return nullptr;
        owner = owner->parent;
    }
    return owner;
}

void RepointViews(Node& node) noexcept {
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        if (child->role == Role::Referenced || child->role == Role::Spare)
            continue; // Their contents are their own.
        RepointView(*child);
        if (!HasOwnStorage(*child))
            RepointViews(*child);
    }
}

namespace {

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

} // namespace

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
    if (--node.references != 0)
        return;
    if (node.role == Role::Cell && node.parent)
        return; // Its parent still lists it, and lets it go with its next change, or takes it again for another view.
    Destroy(node);
}

void HoldTextView(Node& holder) noexcept { ++holder.textViews; }

namespace {

/// Out of the way of the views that go while their node lives, which are nearly all.
[[gnu::cold, gnu::noinline]] void FreeEndedNode(Node& node) noexcept { FreeNode(node); }

} // namespace

void ReleaseTextView(Node& holder) noexcept {
    if (--holder.textViews == 0 && holder.ended)
        FreeEndedNode(holder);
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

Node& NewCell(Node& parent, const Class& type, void* record, std::size_t index) {
    if (index > UINT32_MAX || !CellBuffer(parent, type) || CellRecord(parent, type, index) != record)
        throw std::logic_error("a record view on what its parent's description does not name");
    Node* const head = parent.firstChild;
    if (head && head->role == Role::Cell && head->references == 0 && head->type == &type) {
        head->data = record; // A cell that its value let go, the last one listed.
        head->position = static_cast<std::uint32_t>(index);
        head->references = 1;
        return *head;
    }
    Node& view = NewView(type, record);
    Attach(parent, view, Role::Cell, static_cast<std::uint32_t>(index));
    return view;
}

void DropCells(Node& parent) noexcept {
    DropChildren(parent, [](const Node& child) { return child.role == Role::Cell; });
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

ElementReassignment::ElementReassignment(ArrayNode& reassigned, void* incoming, const RefetchPlan* refetch)
    : array(reassigned), plan(refetch), lentIn(CurrentSdkRun()) {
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
        if (array.type->get && entry.status == YkrStatusSuccess &&
            GiveBackToSdk(*array.type, entry.contents->Data(), lentIn))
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
        RebindChildren(*element, plan ? Change::Refetch : Change::Assignment, plan);
    }
    for (Fetched& entry : fetched) { // What a new wrapper on the slot would show, with nothing of the former entity's.
        EntityNode& element = *entry.element;
        SwapBytes(element.data, entry.contents->Data(), element.type->layout.size);
        RebindChildren(element, Change::Assignment);
        if (ReturnToSdk(element, entry.contents->Data()))
            entry.contents->Forget();
        element.lentIn = element.type->get && entry.status == YkrStatusSuccess ? lentIn : 0;
        element.status = entry.status;
    }
    fetched.clear();
}

RefetchPlan::RefetchPlan(Node& node, void* incoming, bool isLent)
    : layout(node.type->layout), record(incoming), lent(isLent) {
    try {
        PlanChildren(node, incoming);
    } catch (...) {
        Undo(); // No destructor runs for an object that was not built.
        throw;
    }
}

RefetchPlan::~RefetchPlan() {
    if (record)
        Undo();
}

void RefetchPlan::PlanChildren(Node& node, void* nodeRecord) {
    for (Node* child = node.firstChild; child; child = child->nextSibling) {
        void* const field = FieldAt(nodeRecord, child->position);
        if (child->role == Role::Array || child->role == Role::Row) {
            if (void* const elements = ElementsToKeep(AsArray(*child), nodeRecord))
                PlanElements(AsArray(*child), elements);
        } else if (child->role == Role::Optional) {
            if (void* const optional = LoadPointer(field))
                PlanChildren(*child, optional);
        } else if (child->role == Role::Embedded) {
            PlanChildren(*child, field);
        } else if (child->role == Role::Referenced) {
            PlanFollower(AsEntity(*child), LoadPointer(field));
        }
    }
}

/// As FollowField() would, but before anything has changed.
void RefetchPlan::PlanFollower(EntityNode& entity, YkrHandle handle) {
    if (handle == entity.fieldValue || handle == entity.holder.Cell())
        return;
    auto follower = std::make_unique<FieldFollower>(entity, handle);
    followers.push_back(std::move(follower)); // If this throws, the follower gives back what it fetched.
}

bool RefetchPlan::Follow(EntityNode& entity) {
    for (const std::unique_ptr<FieldFollower>& follower : followers) {
        if (follower->Follows(entity)) {
            follower->Apply();
            return true;
        }
    }
    return false;
}

FieldFollower::FieldFollower(EntityNode& followed, YkrHandle newHandle)
    : entity(followed), handle(newHandle), contents(std::make_unique<ScratchRecord>(entity.type->layout)) {
    const Class& type = *entity.type;
    status = type.get ? GetContents(type, handle, contents->Data()) : YkrStatusSuccess;
    fetched = type.get && status == YkrStatusSuccess;
    try {
        plan = std::make_unique<RefetchPlan>(entity, contents->Data(), fetched);
        reservation.emplace(entity.holder, handle);
    } catch (const std::bad_alloc&) {
        plan.reset();
        if (fetched && GiveBackToSdk(type, contents->Data(), CurrentSdkRun()))
            contents->Forget();
        throw;
    }
}

FieldFollower::~FieldFollower() {
    if (applied)
        return;
    plan.reset();
    if (fetched && GiveBackToSdk(*entity.type, contents->Data(), CurrentSdkRun()))
        contents->Forget();
}

void FieldFollower::Apply() {
    applied = true;
    entity.holder.Adopt(handle); // Registered already, so this allocates nothing.
    if (entity.type->get)
        entity.status = status;
    SwapInContents(entity, *contents, fetched, *plan); // After a failure, what the SDK wrote, as for a new wrapper.
    entity.fieldValue = handle;
}

void RefetchPlan::PlanElements(ArrayNode& array, void* elements) {
    const bool ofRecords = array.mode != ARRAY_UNDERLYING_MODE::Handles;
    for (Node* element = array.firstChild; element && array.mode == ARRAY_UNDERLYING_MODE::Pointers;
         element = element->nextSibling)
        FillGap(array, FieldAt(elements, element->position * array.slot.size));
    kept.push_back({&array, nullptr});
    kept.back().reassignment = std::make_unique<ElementReassignment>(array, elements, this);
    for (Node* element = array.firstChild; element && ofRecords; element = element->nextSibling) {
        void* const slot = FieldAt(elements, element->position * array.slot.size);
        PlanChildren(*element, array.mode == ARRAY_UNDERLYING_MODE::Records ? slot : LoadPointer(slot));
    }
}

/// A wrapper on a pointer slot that the new contents leave null gets a default record there, as a wrapper built anew
/// on it would. Into contents that the SDK lent, that is a write that the ledger remembers.
void RefetchPlan::FillGap(const ArrayNode& array, void* slot) {
    if (LoadPointer(slot))
        return;
    ElementBlock defaults = ElementBlock::Defaults(array.type->layout, 1);
    if (lent) // Begun before anything is written into the contents.
        PendingLedger(this, layout, record).RememberRecord(array.slot, slot);
    StorePointer(slot, defaults.Release());
}

ElementReassignment* RefetchPlan::For(const ArrayNode& array) const {
    for (const Kept& entry : kept) {
        if (entry.array == &array)
            return entry.reassignment.get();
    }
    return nullptr;
}

void RefetchPlan::Finish(Node& node) noexcept {
    record = nullptr;
    kept.clear();
    AdoptPendingLedger(this, node);
}

void RefetchPlan::Undo() noexcept {
    kept.clear(); // What was fetched for the wrappers goes back.
    DropPendingLedger(this, record);
}

void ReplaceContents(Node& node, ScratchRecord& contents, bool fromGet) {
    if (!node.ownsData) {
        TakeOver(node);
        if (fromGet)
            KeepCopyOfLent(*node.type, contents);
        fromGet = false;
    }
    std::optional<RefetchPlan> plan;
    try {
        plan.emplace(node, contents.Data(), fromGet);
    } catch (...) {
        if (fromGet && GiveBackToSdk(*node.type, contents.Data(), CurrentSdkRun()))
            contents.Forget();
        throw;
    }
    SwapInContents(node, contents, fromGet, *plan);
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

/// What a getter or an array handed out stays with its parent, so the new wrapper gets a copy of its own: if memory
/// runs out for it, std::bad_alloc comes out and nothing has changed.
NodePtr::NodePtr(NodePtr&& other) : node(other.node) {
    if (node && IsHandedOut(*node, &other))
        node = &NewDetachedCopy(*node);
    else
        other.node = nullptr;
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
