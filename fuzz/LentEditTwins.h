#pragma once

// How the lent-edit target reads back what it holds and compares it with its twin.

#include <Ykr/Ykr.h>

#include "FailingAllocations.h"
#include "PlayedSdk.h"
#include "runtime/ArrayNode.h"
#include "runtime/Node.h"

#include <cstddef>
#include <type_traits>

namespace Ykr::Fuzz::LentEdit {

/// Aborts: the wrappers of what the SDK lent and their twins, which own their structures, show different values.
[[noreturn]] void Differ(const char* what);

void ExpectSame(bool same, const char* what);

/// Where a step begins to act on a twin: from here on no allocation of the step fails, so that a step that runs out of
/// memory does so on the thing itself, before any twin changes, and the twins still show the values before the step.
/// Every operation of a step on a twin goes through it, after the same operation on the thing itself.
template <class Twin> Twin& OnTwin(Twin& twin) {
    Fuzz::StopFailingAllocations();
    return twin;
}

/// A twin whose structure the SDK lent (the wrapper of a handle slot or field, and any twin after a refetch) takes an
/// exact copy of it instead, so that what the library does with lent contents is compared with what it does with its
/// own. Only while it has handed out nothing: an assignment to a whole wrapper ends what it handed out, which the
/// other would still show.
template <class Wrapper> void OwnTwin(Wrapper& twin) {
    OnTwin(twin);
    if constexpr (std::is_copy_constructible_v<Wrapper> && std::is_copy_assignable_v<Wrapper>) {
        const Detail::Node* const node = Detail::Access::PrivateOf(twin).Get();
        if (node && Detail::IsFetched(*node) && !node->firstChild)
            twin = Wrapper(twin);
    }
}

/// @name Reading back
/// @{
template <class Value> void ReadValue(const Value& value) { Fuzz::ReadBytes(&value, sizeof value); }

void ReadText(const char* text);

/// A copy makes an empty text null, so that a twin, a copy, may show null where the lent wrapper shows an empty text;
/// the two are the same value here.
void ExpectSameText(const char* real, const char* twin);

void ExpectSameElements(const Detail::Layout& element, const void* real, const void* twin, std::size_t count);

/// The values of two records at every depth: their bytes but for the pointers to their buffers, and what each
/// buffer holds. A buffer that stays with its structure when the rest is copied is passed over, since a twin is a copy.
void ExpectSameRecords(const Detail::Layout& layout, const void* real, const void* twin);

/// What two records differ in first, compared as ExpectSameRecords() compares them; null where they agree.
const char* DifferenceOfRecords(const Detail::Layout& layout, const void* one, const void* other);

/// What the values of two wrappers of one class differ in first: their handles, whether they have contents, or their
/// records at every depth; null where they agree.
template <class Wrapper> const char* DifferenceOf(const Wrapper& one, const Wrapper& other) {
    if constexpr (std::is_base_of_v<AbstractEntity, Wrapper>) {
        if (one.GetId() != other.GetId())
            return "the handle of an entity";
    }
    const Detail::Node* const node = Detail::Access::PrivateOf(one).Get();
    const Detail::Node* const otherNode = Detail::Access::PrivateOf(other).Get();
    if ((node == nullptr) != (otherNode == nullptr))
        return "whether a wrapper has contents";
    return node ? DifferenceOfRecords(node->type->layout, node->data, otherNode->data) : nullptr;
}

/// Every byte of the structure that a wrapper shows, and of all that it owns; and the same values in its twin.
template <class Wrapper> void ReadStructures(const Wrapper& wrapper, const Wrapper& twin) {
    const Detail::Node* const node = Detail::Access::PrivateOf(wrapper).Get();
    const Detail::Node* const twinNode = Detail::Access::PrivateOf(twin).Get();
    ExpectSame((node == nullptr) == (twinNode == nullptr), "whether a wrapper has contents");
    if (!node)
        return;
    Fuzz::ReadOwned(node->type->layout, node->data);
    ExpectSameRecords(node->type->layout, node->data, twinNode->data);
}

/// The same for the elements of an array of wrappers, which are read through their array so that no element wrapper
/// is made.
template <class Array> void ReadElements(const Array& array, const Array& twin) {
    const Detail::ArrayNode& node = Detail::NodeIn(Detail::Access::PrivateOf(array));
    const Detail::ArrayNode& twinNode = Detail::NodeIn(Detail::Access::PrivateOf(twin));
    const void* const elements = Detail::LoadPointer(node.pointer);
    const std::size_t count = elements ? node.Length() : 0;
    for (std::size_t index = 0; index < count; ++index)
        Fuzz::ReadOwned(node.slot, Detail::FieldAt(elements, index * node.slot.size));
    ExpectSameElements(node.slot, elements, Detail::LoadPointer(twinNode.pointer), count);
}
/// @}

} // namespace Ykr::Fuzz::LentEdit
