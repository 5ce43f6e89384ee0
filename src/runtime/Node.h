#pragma once

// The private parts of all wrappers. They form trees: what a getter hands out is a child of the wrapper's node.

#include <Ykr/Detail/ArrayPtr.h>

#include "runtime/EntityHandleHolder.h"
#include "runtime/Record.h"

namespace Ykr::Detail {

/// Builds the public object of a child node inside that node.
using Embody = void (*)(Node& node);

/// All that the machinery knows of a wrapper class. An operation that the class does not have is null.
struct Class {
    const Layout& layout;
    /// The layout of a slot in an array of pointers to the structure.
    const Layout& (*pointerLayout)();
    bool isEntity; ///< Also for a value that keeps a document, which then has a null handle that it never registers.
    Embody embody;
    YkrStatus (*get)(YkrHandle entity, void* data);
    YkrStatus (*create)(YkrHandle owner, const void* data, YkrHandle* created);
    YkrStatus (*modify)(YkrHandle entity, const void* data);
};

/// What a node is to its parent.
enum class Role : std::uint8_t {
    Standalone, ///< It has none.
    Embedded,   ///< A view of a record inside the parent's structure.
    Optional,   ///< A view of the record that a pointer field leads to.
    Referenced, ///< A wrapper of its own, built on the value of a handle field.
    Array,      ///< A view of a count and a pointer field.
    Row,        ///< A view of one row of a jagged array.
    Spare,      ///< The cells that a grid of the parent has no room for at present; never handed out.
    Element,    ///< An element of the parent, which is an array.
};

/// The private part of a value, and the beginning of every other. It is one allocation, which also holds the structure
/// if the node owns one, and the public object if the node is a child.
struct Node {
    enum class Kind : std::uint8_t { Value, Entity, Array };

    void* data = nullptr;
    const Class* type = nullptr; ///< In an array, the class of the elements; null for plain values.
    Node* parent = nullptr;
    Node* firstChild = nullptr;
    Node* nextSibling = nullptr;
    std::uint32_t position = 0; ///< The offset of the field in the parent's structure.
    std::uint32_t references = 1;
    Kind kind = Kind::Value;
    Role role = Role::Standalone;
    bool ownsData = false;
    bool fetched = false;     ///< The contents go back through the class's get entry point.
    bool keepsLedger = false; ///< From the first write into fetched contents on; see WritableField().
    alignas(void*) char publicObject[2 * sizeof(void*)]{};
};

struct EntityNode : Node {
    explicit EntityNode(const Class& wrapperClass) noexcept : holder(wrapperClass) { kind = Kind::Entity; }

    EntityHandleHolder holder;
    YkrHandle owner = nullptr;      ///< The document that the entity is to be created in.
    YkrHandle fieldValue = nullptr; ///< What the field of a Referenced node held when it was last looked at.
    YkrStatus status = YkrStatusSuccess;
};

inline EntityNode& AsEntity(Node& node) { return static_cast<EntityNode&>(node); }

/// @name New nodes
/// Each comes with one reference, for a NodePtr to take over.
/// @{

/// With the default structure and, for an entity, an unregistered null handle.
Node& NewNode(const Class& type, YkrHandle owner = nullptr);
/// Registered and fetched.
Node& NewNodeOnHandle(const Class& type, YkrHandle handle);
/// Fetched through a borrowed slot.
Node& NewNodeOnSlot(const Class& type, YkrHandle& slot);
/// Fetched through the cell of another wrapper.
Node& NewNodeOnCellOf(const Class& type, Node& source);
Node& NewView(const Class& type, void* record);
/// @}

/// Gives one reference back. The last one destroys the node and its children, without recursion.
void Release(Node& node) noexcept;

/// Makes `child` a child of `parent`, which takes over its reference.
void Attach(Node& parent, Node& child, Role role, std::uint32_t position) noexcept;

/// Whether the pointer to a node is the one in the public object that the node's parent hands out.
bool IsHandedOut(const Node& node, const void* pointer);

std::uint32_t OffsetIn(const Node& node, const void* field);

/// @name Children
/// Each is built on first use; the result is its public object.
/// @{
void* EmbeddedChild(Node& parent, const Class& type, void* record);
/// @throws Error with -105 if the record is absent.
void* OptionalChild(Node& parent, const Class& type, void* pointerField);
void* ReferencedChild(Node& parent, const Class& type, YkrHandle& field);
/// @}

void AssignEmbedded(Node& parent, void* record, Node& source);
/// Allocates the record if it is absent.
void AssignOptional(Node& parent, void* pointerField, Node& source);
void DropReferenced(Node& parent, const YkrHandle& field) noexcept;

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

/// A set of the buffers of a layout, a bit for each, in the order of the layout.
using BufferSet = std::uint64_t;
BufferSet AllBuffersOf(const Layout& layout);

/// Whether a write through the node would reach contents that the SDK lent.
bool HoldsLentContents(Node& node);
/// For an assignment to the whole node. A node that holds its own storage gives the SDK back all that it lent at
/// once, and its contents become the library's; a view lets go of the lent buffers of its own record.
void TakeOver(Node& node);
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

/// Swaps new contents in, and releases the old ones. The children stay, and show the new contents.
/// `fromGet` says that the new contents are to go back through the class's get entry point.
void ReplaceContents(Node& node, ScratchRecord& contents, bool fromGet);

/// @name The standard members of an entity
/// The queries also serve a wrapper that was moved from.
/// @{
YkrHandle HandleIn(const NodePtr& entity);
YkrStatus StatusIn(const NodePtr& entity);
bool HasOwnershipIn(const NodePtr& entity);
void ReleaseOwnershipIn(const NodePtr& entity);
YkrStatus FetchNode(Node& entity);
YkrStatus CommitNode(Node& entity);
/// @}

} // namespace Ykr::Detail
