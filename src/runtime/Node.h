#pragma once

// The private parts of all wrappers. They form trees: what a getter hands out is a child of the wrapper's node.

#include <Ykr/Detail/ArrayPtr.h>

#include "runtime/EntityHandleHolder.h"
#include "runtime/Lent.h"
#include "runtime/Loader.h"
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
    /// A view of one record of an array or grid of records that a pointer field of the parent leads to, handed out by
    /// value: the parent lists it but holds no reference to it, and `position` is the record's index. It shows the
    /// record until the parent's contents change or the parent goes, and then goes on with a copy of it. One that its
    /// value let go stays listed, with no reference, until then, or until the parent hands it out again, so that
    /// letting views go costs no search of the parent's children.
    Cell,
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
    bool keepsLedger = false; ///< From the first write into fetched contents on; see LedgerOf() and WritableField().
    /// Not 0 for fetched contents, which go back through the class's get entry point: the run of the SDK that lent
    /// them.
    SdkRun lentIn = 0;
    /// The text views that the library handed out on the node's texts and that are still alive. They keep the node's
    /// memory, not its contents: once its owners let it go, it is `ended`, and stays only until the last view goes.
    std::uint32_t textViews = 0;
    bool ended = false;
    alignas(void*) char publicObject[2 * sizeof(void*)]{};
};
static_assert(sizeof(Node) == 80,
              "the flags and the run fill what would be padding, the count of text views 8 bytes more");

/// Whether the node holds contents that a get entry point lent.
inline bool IsFetched(const Node& node) { return node.lentIn != 0; }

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

/// @name Text views on a node
/// A text view that the library hands out counts itself on the node that holds its texts, so that it never reads
/// freed memory: a node that its owners let go while views remain keeps its memory, ended, until the last of them.
/// @{
void HoldTextView(Node& holder) noexcept;
void ReleaseTextView(Node& holder) noexcept;
/// @}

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

/// A view of `record`, record `index` of an array or grid of the parent's structure, for a value that is handed out by
/// value; it comes with one reference, which the value takes over.
Node& NewCell(Node& parent, const Class& type, void* record, std::size_t index);
/// For a change of an array or grid by a class's own code: the views of its records go on with copies first.
void DropCells(Node& parent) noexcept;

void AssignEmbedded(Node& parent, void* record, Node& source);
/// Allocates the record if it is absent.
void AssignOptional(Node& parent, void* pointerField, Node& source);
void DropReferenced(Node& parent, const YkrHandle& field) noexcept;

/// @name For the lending of contents (Lent.cpp)
/// @{
/// The node whose storage holds the node's contents: the nearest one, itself included, that is not a view. A view
/// that a caller keeps on a record of its own has none.
Node* StorageOwner(Node& node);
/// For a node whose contents were replaced by an exact copy: everything handed out shows the copy.
void RepointViews(Node& node) noexcept;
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
