#pragma once

#include <Ykr/Detail/Private.h>

namespace Ykr::Detail {

/// The handle of one entity wrapper, and its count in the registry of its class.
///
/// The handle lives in a cell: the holder's own, or a borrowed one, which is a slot of an array or the cell of the
/// wrapper that this one was converted from. A holder with a borrowed cell never touches the registry. Any other gives
/// back exactly the count that it took, whatever has been written into its cell since.
class EntityHandleHolder {
public:
    explicit EntityHandleHolder(const Class& wrapperClass) noexcept : type(wrapperClass) {}
    EntityHandleHolder(const EntityHandleHolder& other) = delete;
    EntityHandleHolder& operator=(const EntityHandleHolder& other) = delete;
    ~EntityHandleHolder();

    YkrHandle& Cell() const;
    bool IsBorrowed() const { return converted || slot != &own; }

    /// @name Only for a new holder
    /// @{
    void BorrowSlot(YkrHandle& arraySlot) noexcept { slot = &arraySlot; }
    /// Once the source is gone, the cell keeps its last handle.
    void BorrowCellOf(EntityHandleHolder& source);
    /// @}

    /// Stores and registers a handle, and marks it as owned. It cannot fail for a handle that a HandleReservation
    /// readied.
    void Adopt(YkrHandle handle);
    /// Stores and registers a handle; the owned flag of one that is registered already stays as it is.
    void Share(YkrHandle handle);
    /// Swaps the handles, unless the source's cell is borrowed: that one is only read.
    void TakeFrom(EntityHandleHolder& source);
    /// Back to an unregistered null handle.
    void Clear() noexcept;
    /// The cell becomes `newSlot`, which holds the handle now: a moved slot of its array, or the holder's own cell.
    void MoveSlot(YkrHandle& newSlot) noexcept;
    /// For a holder that outlives the array slot it borrows: it goes on with the slot's handle in a cell of its own.
    void KeepSlotHandle() noexcept;

    /// For two holders that have changed wrappers: each conversion goes on following the wrapper that it came from.
    void SwapConversions(EntityHandleHolder& other) noexcept;

    bool HasOwnership() const;
    void ReleaseOwnership() const;

private:
    friend class HandleReservation;
    struct SharedCell;

    void Store(YkrHandle handle, bool markOwned);
    void Unregister() noexcept;

    const Class& type;
    YkrHandle own = nullptr;
    YkrHandle* slot = &own;
    SharedCell* shared = nullptr;
    YkrHandle registeredHandle = nullptr;
    bool registered = false;
    bool converted = false;
};

/// Registers a handle once more for a holder, so that an Adopt() or a Share() of it that follows allocates nothing,
/// until End() or the destructor. A borrowed holder registers nothing, and then neither does this; one made empty
/// reserves nothing. End() it before the holder may go.
class HandleReservation {
public:
    HandleReservation() = default;
    HandleReservation(EntityHandleHolder& reservedFor, YkrHandle reserved);
    HandleReservation(const HandleReservation& other) = delete;
    HandleReservation& operator=(const HandleReservation& other) = delete;
    ~HandleReservation() { End(); }

    void End() noexcept;

private:
    EntityHandleHolder* holder = nullptr; ///< Null once the reservation ends, or if it registered nothing.
    YkrHandle handle = nullptr;
};

} // namespace Ykr::Detail
