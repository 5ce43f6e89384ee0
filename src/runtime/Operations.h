#pragma once

// The words that operations are written in: passing wrappers to the SDK, and taking over what it gives back.
//
// An `operation` is a callable that makes the SDK call with the output addresses that it is given, and returns the
// status. Outputs change only after it has run, so its arguments may belong to them. The reverse holds too: changing
// an output may destroy the object that the member was called on, so that comes last.

#include <Ykr/ChainedBuffer.h>
#include <Ykr/Library.h>
#include <Ykr/Sdk/Values.h>

#include "runtime/Accessors.h"

#include <cstdlib>
#include <memory>

namespace Ykr {

/// @name Structures
/// @{

/// The structure of a wrapper. The SDK may write into it directly only if it has neither buffers nor handles.
template <class Wrapper> Detail::DataType<Wrapper>* DataOf(const Wrapper& wrapper) {
    return PrivateOf(wrapper).operator->();
}

namespace Detail {
template <class Wrapper, class Operation> YkrStatus Refill(Wrapper& target, Operation operation, bool fromGet) {
    ScratchRecord contents(LayoutOf<DataType<Wrapper>>());
    const YkrStatus status = operation(static_cast<DataType<Wrapper>*>(contents.Data()));
    if (status == YkrStatusSuccess || !contents.HoldsDefaults())
        ReplaceContents(*PrivateOf(target).Get(), contents, fromGet && status == YkrStatusSuccess);
    return status;
}
} // namespace Detail

/// Lets `operation(Data*)` fill a default structure. The target then releases its contents and adopts what the SDK
/// wrote, as in a refetch, whatever the status; a failure that wrote nothing leaves it as it was. Its handle and status
/// do not change.
template <class Wrapper, class Operation> YkrStatus ReceiveData(Wrapper& target, Operation operation) {
    return Detail::Refill(target, operation, false);
}

/// The same for contents that are to go back through the get entry point of the target's binding. As after a failed
/// fetch, what a failure wrote is freed here instead.
template <class Wrapper, class Operation> YkrStatus ReceiveFetchedData(Wrapper& target, Operation operation) {
    return Detail::Refill(target, operation, true);
}

/// Replaces the contents by an exact, deep copy of a structure that stays its owner's.
template <class Wrapper> void CopyData(Wrapper& target, const Detail::DataType<Wrapper>& source) {
    ReceiveData(target, [&](Detail::DataType<Wrapper>* copy) {
        Detail::CloneRecord(Detail::LayoutOf<Detail::DataType<Wrapper>>(), copy, &source, Detail::Fidelity::Exact);
        return YkrStatusSuccess;
    });
}

/// Replaces the contents by those of a structure, which is left with its defaults.
template <class Wrapper> void AdoptData(Wrapper& target, Detail::DataType<Wrapper>& source) {
    ReceiveData(target, [&](Detail::DataType<Wrapper>* taken) {
        Detail::SwapBytes(taken, &source, sizeof source);
        return YkrStatusSuccess;
    });
}

/// Gives the wrapper the defaults of its structure.
template <class Wrapper> void ResetData(Wrapper& target) {
    ReceiveData(target, [](Detail::DataType<Wrapper>* /*defaults*/) { return YkrStatusSuccess; });
}
/// @}

/// @name Handles
/// @{

/// YkrEntityTypeUnknown if the SDK gives no answer.
YkrEEntityType EntityTypeOf(const AbstractEntity& entity);

/// The cell that holds a wrapper's handle, which may be an array slot. What the SDK writes there is not registered.
template <class Wrapper> YkrHandle* CellOf(Wrapper& entity) {
    return &Detail::AsEntity(*PrivateOf(entity).Get()).holder.Cell();
}

/// Stores and registers a handle as a copy does, without fetching.
template <class Wrapper> void ShareHandle(Wrapper& entity, YkrHandle handle) {
    Detail::AsEntity(*PrivateOf(entity).Get()).holder.Share(handle);
}

/// The document that an entity, or an owned value, was built for.
template <class Wrapper> YkrHandle OwnerOf(const Wrapper& wrapper) {
    return Detail::AsEntity(*PrivateOf(wrapper).Get()).owner;
}

/// Returns the status that it stores.
template <class Wrapper> YkrStatus StoreStatus(Wrapper& entity, YkrStatus status) {
    return Detail::AsEntity(*PrivateOf(entity).Get()).status = status;
}

/// Fetches the entity if `status` is 0. Returns `status`, not that of the fetch.
inline YkrStatus FetchOnSuccess(AbstractEntity& entity, YkrStatus status) {
    if (status == YkrStatusSuccess)
        entity.Fetch();
    return status;
}

/// For an operation that changes the entity in the SDK at once, and refetches it on success: `dropStale()` first ends
/// the cached wrappers that the change leaves stale, whatever the status, and `operation()` makes the call. While
/// nothing is loaded neither runs: no call can reach the SDK, so nothing changes, and -201 comes back.
template <class DropStale, class Operation>
YkrStatus ChangeInSdk(AbstractEntity& entity, DropStale dropStale, Operation operation) {
    if (!IsLoaded())
        return YkrStatusNotLoaded;
    dropStale();
    return FetchOnSuccess(entity, operation());
}

/// Lets `operation(YkrHandle*)` write into a null cell, and replaces the target by a wrapper that is built from that
/// handle, registered and fetched, whatever the status. While nothing is loaded the target stays as it is, and -201
/// comes back.
template <class Wrapper, class Operation> YkrStatus ReceiveEntity(Wrapper& target, Operation operation) {
    if (!IsLoaded())
        return YkrStatusNotLoaded;
    YkrHandle handle = nullptr;
    const YkrStatus status = operation(&handle);
    target = Wrapper(handle);
    return status;
}

/// A wrapper of another class on the source's cell, fetched at once. It keeps the last handle when the source is gone.
template <class Target, class Source> Target SharingCellOf(const Source& source) {
    return Detail::Access::Wrap<Target>(
        Detail::NewNodeOnCellOf(Detail::Access::ClassOf<Target>(), *PrivateOf(source).Get()));
}
/// @}

/// @name Lists
/// @{

/// The cells of an array, for the SDK to read, or to fill if the array is a new, empty local.
template <class Array> Detail::CountOf<Array>* CountCellOf(const Array& array) {
    return reinterpret_cast<Detail::CountOf<Array>*>(PrivateOf(array).Get()->count);
}
template <class Array> Detail::RawOf<Array>** ElementsCellOf(const Array& array) {
    return static_cast<Detail::RawOf<Array>**>(PrivateOf(array).Get()->pointer);
}

/// Makes a local array go back through `Release(Count*, Raw**)`, once, when it is destroyed or handed other elements.
/// Its status is not read. Once the SDK no longer runs in the run that lent them, the elements are freed instead.
template <auto Release, class Array> void ReleaseThrough(Array& local) {
    // An array shows a copy of a list's cells alone, so the records that a list of pointers leads to would stay the
    // SDK's, and element wrappers would write their scalars into them.
    static_assert(Detail::ArrayTraits<Array>::kMode != ARRAY_UNDERLYING_MODE::Pointers,
                  "a list with a releaser holds handles or records");
    Detail::ReleaseListThrough(Detail::NodeIn(PrivateOf(local)), [](void* count, void* pointer) {
        Release(static_cast<Detail::CountOf<Array>*>(count), static_cast<Detail::RawOf<Array>**>(pointer));
    });
}

namespace Detail {
/// Frees a list of an `Array` early through the SDK's `Free(Count, Raw**)`.
template <auto& Free, class Array> YkrStatus FreeListOf(const void* count, void* pointer) {
    return Call(Free, *static_cast<const CountOf<Array>*>(count), static_cast<RawOf<Array>**>(pointer));
}
} // namespace Detail

/// Gives lists back early, each through the SDK's `Free(Count, Raw**)` of the same place, in turn until one is
/// refused, only while the SDK runs in the run that lent it; a list of another run is freed here. If memory runs out,
/// all of them are as they were. See Detail::GiveListsBack.
template <auto&... Frees, class... Arrays> YkrStatus GiveListsBack(const Arrays&... lists) {
    static_assert(sizeof...(Frees) == sizeof...(Arrays), "one free entry point for each list");
    Detail::ArrayNode* const arrays[] = {&Detail::NodeIn(PrivateOf(lists))...};
    const Detail::ListFree frees[] = {Detail::FreeListOf<Frees, Arrays>...};
    return Detail::GiveListsBack(arrays, frees, sizeof...(Arrays));
}

/// Moves the elements of a local array, and their releaser, into the caller's array, which may be a view. While
/// nothing is loaded no call reached the SDK, and the caller's array stays as it is.
template <class Array> void HandOver(Array& local, Array& target) {
    Detail::HandOverElements(Detail::NodeIn(PrivateOf(local)), Detail::NodeIn(PrivateOf(target)));
}

/// The same, but the element wrappers of the caller's array end first, so that each is built anew on its next use.
template <class Array> void HandOverAnew(Array& local, Array& target) {
    if (!IsLoaded())
        return;
    target.clear();
    HandOver(local, target);
}

/// The same for the outputs of one call, given as pairs of a local array and the caller's: all of them or none. If
/// memory runs out, every caller's array is as it was; while nothing is loaded, none changes.
template <class... Arrays> void HandOverTogether(Arrays&... localsAndTargets) {
    static_assert(sizeof...(Arrays) % 2 == 0, "pairs of a local array and the caller's");
    Detail::ArrayNode* const pairs[] = {&Detail::NodeIn(PrivateOf(localsAndTargets))...};
    Detail::HandOverTogether(pairs, sizeof...(Arrays) / 2);
}

/// Empties an array whose elements the SDK has taken back already.
template <class Array> void ForgetElements(const Array& array) {
    Detail::ForgetElements(Detail::NodeIn(PrivateOf(array)));
}

/// Lets `operation(Count*, Raw**)` fill empty cells. The target adopts what they then hold, whatever the status, so
/// that it is empty after a failure that wrote nothing.
template <class Array, class Operation> YkrStatus ReceiveArray(Array& target, Operation operation) {
    Array received;
    const YkrStatus status = operation(CountCellOf(received), ElementsCellOf(received));
    HandOver(received, target);
    return status;
}

/// The same for an operation that writes into the caller's cells, which are not emptied first: a failure that writes
/// neither the count nor the elements leaves the target as it was.
template <class Array, class Operation> YkrStatus RefillArray(Array& target, Operation operation) {
    Array received;
    const YkrStatus status = operation(CountCellOf(received), ElementsCellOf(received));
    if (status == YkrStatusSuccess || *CountCellOf(received) != 0 || *ElementsCellOf(received))
        HandOver(received, target);
    return status;
}

/// The same for a list that goes back through `Release`. On failure the target stays as it was, and a list that the
/// SDK handed out all the same goes back at once.
template <auto Release, class Array, class Operation> YkrStatus ReceiveList(Array& target, Operation operation) {
    Array received;
    const YkrStatus status = operation(CountCellOf(received), ElementsCellOf(received));
    if (status != YkrStatusSuccess && !*ElementsCellOf(received)) {
        ForgetElements(received); // A count without a list.
        return status;
    }
    ReleaseThrough<Release>(received);
    if (status == YkrStatusSuccess)
        HandOver(received, target);
    return status;
}
/// @}

/// @name Texts and buffers
/// @{
struct SystemFree {
    void operator()(void* pointer) const noexcept { std::free(pointer); }
};

/// Owns one block that the SDK left for the system's `free`, and nothing that the block points to.
template <class Element> using SystemBuffer = std::unique_ptr<Element, SystemFree>;

/// Lets `operation(char**)` set a null pointer, copies the text whatever the status, and frees it. While nothing is
/// loaded the target stays as it is, and -201 comes back.
template <class Operation> YkrStatus ReceiveText(UTF8String& target, Operation operation) {
    if (!IsLoaded())
        return YkrStatusNotLoaded;
    char* text = nullptr;
    const YkrStatus status = operation(&text);
    const SystemBuffer<char> owned(text);
    target = owned.get();
    return status;
}

/// Releases the chain that the buffer holds, and gives it another; null stands for an empty one.
void AdoptChain(ChainedBuffer& buffer, YkrChainedBuffer_t* head) noexcept;

/// Lets `operation(YkrChainedBuffer_t**)` set a null pointer. A failure that sets none leaves the target as it was.
template <class Operation> YkrStatus ReceiveChain(ChainedBuffer& target, Operation operation) {
    YkrChainedBuffer_t* head = nullptr;
    const YkrStatus status = operation(&head);
    if (head || status == YkrStatusSuccess)
        AdoptChain(target, head);
    return status;
}
/// @}

} // namespace Ykr
