#include "runtime/EntityHandleHolder.h"

#include "runtime/Allocator.h"
#include "runtime/NodePool.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Ykr::Detail {
namespace {

constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

std::size_t Mixed(std::uint64_t key) {
    const std::uint64_t mixed = key * kGoldenRatio;
    return static_cast<std::size_t>(((mixed ^ (mixed >> 32)) * kGoldenRatio) >> 32);
}

/// Open addressing with linear probing over a power-of-two table, whose free places are those that
/// `Traits::IsFree` accepts, and whose home places `Traits::Home` gives.
template <class Slot, class Traits> struct Probing {
    /// The place of the slot that `matches`, or the free place where it belongs.
    template <class Matches> static Slot& Place(Slot* slots, std::size_t capacity, std::size_t home, Matches matches) {
        std::size_t position = home & (capacity - 1);
        while (!Traits::IsFree(slots[position]) && !matches(slots[position]))
            position = (position + 1) & (capacity - 1);
        return slots[position];
    }

    /// Puts the slots of one table into another, empty and large enough.
    static void Rehash(const Slot* from, std::size_t fromCapacity, Slot* to, std::size_t toCapacity) noexcept {
        for (const Slot* slot = from; slot != from + fromCapacity; ++slot) {
            if (!Traits::IsFree(*slot))
                Place(to, toCapacity, Traits::Home(*slot), [](const Slot& /*other*/) { return false; }) = *slot;
        }
    }

    /// Closes the gap with the slots that had to step over it.
    static void Erase(Slot* slots, std::size_t capacity, Slot& erased) noexcept {
        const std::size_t mask = capacity - 1;
        auto gap = static_cast<std::size_t>(&erased - slots);
        for (std::size_t next = (gap + 1) & mask; !Traits::IsFree(slots[next]); next = (next + 1) & mask) {
            if (((next - Traits::Home(slots[next])) & mask) >= ((next - gap) & mask))
                slots[std::exchange(gap, next)] = slots[next];
        }
        slots[gap] = Slot{};
    }
};

/// The live handles of all classes. The entries of one class for the handles within one page of addresses share a
/// table of their own, and a table of pages leads to them: a walk over entities that were created one after another,
/// and whose handles therefore lie close together, finds them in a few pages rather than all over one large table.
/// Registering allocates only for a new or larger page, or a larger table of pages.
/// It has no destructor, so wrappers with static storage can use it at exit; it frees its memory when it runs empty.
class Registry {
public:
    struct Entry {
        YkrHandle handle;
        std::uint64_t refCount : 63; ///< 0 in a free place.
        std::uint64_t owned : 1;
    };

    Entry* Find(const Class& type, YkrHandle handle) {
        Page* const page = PageSlot(type, handle);
        if (!page)
            return nullptr;
        Entry& entry = page->Place(handle);
        return entry.refCount != 0 ? &entry : nullptr;
    }

    /// A new entry is owned. @throws std::bad_alloc, and then nothing has changed.
    Entry& Retain(const Class& type, YkrHandle handle) {
        Page** place = &PageSlot(type, handle);
        if (!*place) {
            if (2 * (pagesUsed + 1) > capacity) {
                Grow();
                place = &PageSlot(type, handle);
            }
            *place = Page::New(type, KeyOf(handle), Page::kFirstCapacity);
            ++pagesUsed;
        }
        Page*& slot = *place;
        Entry* entry = &slot->Place(handle);
        if (entry->refCount == 0 && 2 * (slot->used + 1) > slot->capacity) {
            slot = slot->Larger();
            entry = &slot->Place(handle);
        }
        if (entry->refCount == 0) {
            *entry = {handle, 0, true};
            ++slot->used;
        }
        ++entry->refCount;
        return *entry;
    }

    void Release(const Class& type, YkrHandle handle) noexcept {
        Page*& slot = PageSlot(type, handle);
        Entry& entry = slot->Place(handle);
        if (--entry.refCount != 0)
            return;
        PageProbing::Erase(slot->Entries(), slot->capacity, entry);
        if (--slot->used != 0)
            return;
        Page::Delete(slot);
        TableProbing::Erase(Table(), capacity, slot);
        if (--pagesUsed == 0 && grown) {
            Free(std::exchange(grown, nullptr));
            capacity = kInitialCapacity;
        }
    }

private:
    static constexpr unsigned int kPageShift = 12;
    static constexpr std::size_t kInitialCapacity = 64;

    static std::uintptr_t KeyOf(YkrHandle handle) { return reinterpret_cast<std::uintptr_t>(handle) >> kPageShift; }

    /// The entries of one class for the handles of one page of addresses, in a table of their own.
    struct Page {
        static constexpr std::size_t kFirstCapacity = 4;

        const Class* type;
        std::uintptr_t key;
        std::size_t capacity;
        std::size_t used;

        static std::size_t SizeFor(std::size_t entries) { return sizeof(Page) + entries * sizeof(Entry); }

        static Page* New(const Class& type, std::uintptr_t key, std::size_t capacity) {
            return new (AllocateNodeMemory(SizeFor(capacity))) Page{&type, key, capacity, 0};
        }
        static void Delete(Page* page) noexcept { FreeNodeMemory(page, SizeFor(page->capacity)); }

        Entry* Entries() {
            static_assert(sizeof(Page) % alignof(Entry) == 0, "the entries follow the header");
            return reinterpret_cast<Entry*>(this + 1);
        }

        Entry& Place(YkrHandle handle) {
            return PageProbing::Place(Entries(), capacity, HomeOf(handle),
                                      [=](const Entry& entry) { return entry.handle == handle; });
        }

        /// A copy with twice the room, in place of this one.
        Page* Larger() {
            Page* const larger = New(*type, key, 2 * capacity);
            PageProbing::Rehash(Entries(), capacity, larger->Entries(), larger->capacity);
            larger->used = used;
            Delete(this);
            return larger;
        }
    };

    static std::size_t HomeOf(YkrHandle handle) { return Mixed(reinterpret_cast<std::uintptr_t>(handle)); }
    static std::size_t HomeOf(const Class* type, std::uintptr_t key) {
        return Mixed(key + reinterpret_cast<std::uintptr_t>(type) * 31);
    }

    struct EntryTraits {
        static bool IsFree(const Entry& entry) { return entry.refCount == 0; }
        static std::size_t Home(const Entry& entry) { return HomeOf(entry.handle); }
    };
    struct PageTraits {
        static bool IsFree(const Page* page) { return !page; }
        static std::size_t Home(const Page* page) { return HomeOf(page->type, page->key); }
    };
    using PageProbing = Probing<Entry, EntryTraits>;
    using TableProbing = Probing<Page*, PageTraits>;

    Page** Table() { return grown ? grown : initial; }

    /// The table's place for the page of the handle, which is null if there is none.
    Page*& PageSlot(const Class& type, YkrHandle handle) {
        const std::uintptr_t key = KeyOf(handle);
        return TableProbing::Place(Table(), capacity, HomeOf(&type, key),
                                   [&](const Page* page) { return page->type == &type && page->key == key; });
    }

    void Grow() {
        auto* const larger = static_cast<Page**>(Allocate(2 * capacity * sizeof(Page*)));
        Page** const old = Table();
        const std::size_t oldCapacity = std::exchange(capacity, 2 * capacity);
        Page** const oldGrown = std::exchange(grown, larger);
        TableProbing::Rehash(old, oldCapacity, larger, capacity);
        std::fill_n(initial, kInitialCapacity, nullptr);
        Free(oldGrown);
    }

    Page* initial[kInitialCapacity]{};
    Page** grown = nullptr;
    std::size_t capacity = kInitialCapacity;
    std::size_t pagesUsed = 0;
};

Registry registry;
static_assert(std::is_trivially_destructible_v<Registry>, "wrappers with static storage use it at exit");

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

HandleReservation::HandleReservation(EntityHandleHolder& reservedFor, YkrHandle reserved) : handle(reserved) {
    if (reservedFor.IsBorrowed())
        return;
    registry.Retain(reservedFor.type, handle);
    holder = &reservedFor;
}

void HandleReservation::End() noexcept {
    if (holder)
        registry.Release(std::exchange(holder, nullptr)->type, handle);
}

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

void EntityHandleHolder::MoveSlot(YkrHandle& newSlot) noexcept {
    slot = &newSlot;
    if (shared)
        shared->cell = slot;
}

void EntityHandleHolder::KeepSlotHandle() noexcept {
    if (converted || slot == &own)
        return;
    own = *slot;
    MoveSlot(own);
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
