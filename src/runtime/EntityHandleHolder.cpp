#include "runtime/EntityHandleHolder.h"

#include "runtime/Allocator.h"

#include <algorithm>

namespace Ykr::Detail {
namespace {

/// The live handles of all classes, in one open-addressed table, so that registering allocates nothing as a rule.
/// It has no destructor, so wrappers with static storage can use it at exit; it frees its memory when it runs empty.
class Registry {
public:
    struct Entry {
        const Class* type; ///< Null in a free place.
        YkrHandle handle;
        std::uint64_t refCount : 63;
        std::uint64_t owned : 1;
    };

    Entry* Find(const Class& type, YkrHandle handle) {
        Entry& entry = PlaceOf(&type, handle);
        return entry.type ? &entry : nullptr;
    }

    /// A new entry is owned.
    Entry& Retain(const Class& type, YkrHandle handle) {
        if (2 * used >= capacity)
            Grow();
        Entry& entry = PlaceOf(&type, handle);
        if (!entry.type) {
            entry = {&type, handle, 0, true};
            ++used;
        }
        ++entry.refCount;
        return entry;
    }

    void Release(const Class& type, YkrHandle handle) noexcept {
        Entry& entry = PlaceOf(&type, handle);
        if (--entry.refCount != 0)
            return;
        Erase(static_cast<std::size_t>(&entry - Entries()));
        if (--used == 0 && grown) {
            Free(std::exchange(grown, nullptr));
            capacity = kInitialCapacity;
        }
    }

private:
    static constexpr std::size_t kInitialCapacity = 256;

    Entry* Entries() { return grown ? grown : initial; }
    std::size_t Wrapped(std::size_t position) const { return position & (capacity - 1); }

    std::size_t HomeOf(const Class* type, YkrHandle handle) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        const auto key = reinterpret_cast<std::uintptr_t>(handle) + reinterpret_cast<std::uintptr_t>(type) * 31;
        const std::uint64_t mixed = key * kGoldenRatio;
        return Wrapped(((mixed ^ (mixed >> 32)) * kGoldenRatio) >> 32);
    }

    /// The entry, or the free place where it belongs.
    Entry& PlaceOf(const Class* type, YkrHandle handle) {
        Entry* const entries = Entries();
        std::size_t position = HomeOf(type, handle);
        while (entries[position].type && (entries[position].type != type || entries[position].handle != handle))
            position = Wrapped(position + 1);
        return entries[position];
    }

    /// Closes the gap with the entries that had to step over it.
    void Erase(std::size_t gap) noexcept {
        Entry* const entries = Entries();
        for (std::size_t next = Wrapped(gap + 1); entries[next].type; next = Wrapped(next + 1)) {
            if (Wrapped(next - HomeOf(entries[next].type, entries[next].handle)) >= Wrapped(next - gap))
                entries[std::exchange(gap, next)] = entries[next];
        }
        entries[gap] = {};
    }

    void Grow() {
        auto* const larger = static_cast<Entry*>(Allocate(2 * capacity * sizeof(Entry)));
        Entry* const old = Entries();
        Entry* const oldEnd = old + capacity;
        Entry* const oldGrown = std::exchange(grown, larger);
        capacity *= 2;
        for (Entry* entry = old; entry != oldEnd; ++entry) {
            if (entry->type)
                PlaceOf(entry->type, entry->handle) = *entry;
        }
        std::fill_n(initial, kInitialCapacity, Entry{});
        Free(oldGrown);
    }

    Entry initial[kInitialCapacity]{};
    Entry* grown = nullptr;
    std::size_t capacity = kInitialCapacity;
    std::size_t used = 0;
};

Registry registry;

} // namespace

/// The way from converted wrappers to the cell of their source.
struct EntityHandleHolder::SharedCell : Allocated {
    YkrHandle* cell = nullptr;
    YkrHandle lastHandle = nullptr;
    std::size_t holders = 1;
};

EntityHandleHolder::~EntityHandleHolder() {
    Unregister();
    if (!shared)
        return;
    if (--shared->holders == 0) {
        delete shared;
    } else if (!converted) {
        shared->lastHandle = *slot;
        shared->cell = &shared->lastHandle;
    }
}

YkrHandle& EntityHandleHolder::Cell() const { return converted ? *shared->cell : *slot; }

void EntityHandleHolder::BorrowCellOf(EntityHandleHolder& source) {
    if (!source.shared) {
        source.shared = new SharedCell;
        source.shared->cell = source.slot;
    }
    shared = source.shared;
    ++shared->holders;
    converted = true;
}

void EntityHandleHolder::Adopt(YkrHandle handle) { Store(handle, true); }

void EntityHandleHolder::Share(YkrHandle handle) { Store(handle, false); }

void EntityHandleHolder::TakeFrom(EntityHandleHolder& source) {
    if (source.IsBorrowed())
        return Share(source.Cell());
    std::swap(Cell(), source.Cell());
    if (!IsBorrowed()) {
        std::swap(registered, source.registered);
        std::swap(registeredHandle, source.registeredHandle);
    }
}

void EntityHandleHolder::Clear() noexcept {
    Unregister();
    Cell() = nullptr;
}

void EntityHandleHolder::KeepSlotHandle() noexcept {
    if (converted || slot == &own)
        return;
    own = *slot;
    slot = &own;
    if (shared)
        shared->cell = slot;
}

void EntityHandleHolder::SwapConversions(EntityHandleHolder& other) noexcept {
    std::swap(shared, other.shared);
    for (EntityHandleHolder* holder : {this, &other}) {
        if (holder->shared)
            holder->shared->cell = holder->slot;
    }
}

bool EntityHandleHolder::HasOwnership() const {
    const Registry::Entry* const entry = registry.Find(type, Cell());
    return entry && entry->owned;
}

void EntityHandleHolder::ReleaseOwnership() const {
    if (Registry::Entry* const entry = registry.Find(type, Cell()))
        entry->owned = false;
}

void EntityHandleHolder::Store(YkrHandle handle, bool markOwned) {
    if (!IsBorrowed()) {
        registry.Retain(type, handle).owned |= markOwned;
        Unregister();
        registered = true;
        registeredHandle = handle;
    }
    Cell() = handle;
}

void EntityHandleHolder::Unregister() noexcept {
    if (std::exchange(registered, false))
        registry.Release(type, registeredHandle);
}

} // namespace Ykr::Detail
