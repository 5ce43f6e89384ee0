#include "Store.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>

namespace StandIn {
namespace {

using Ykr::Detail::ElementBlock;
using Ykr::Detail::Fidelity;
using Ykr::Detail::ForEachOwnedBlock;
using Ykr::Detail::Layout;

/// Faults outlive the session in which they were found, until they are reported.
std::vector<std::string>& LedgerFaultList() {
    static std::vector<std::string> faults;
    return faults;
}

/// A structure that an entity carries; the name is that of its type, which has static storage.
struct StoredStructure {
    std::string_view name;
    ElementBlock block;
};

/// Most entities carry one structure, which is kept in place; a short list holds the others.
struct Entity {
    YkrEEntityType type;
    StoredStructure first;
    std::vector<StoredStructure> others;

    ElementBlock* Find(std::string_view name) {
        if (first.name == name)
            return &first.block;
        for (StoredStructure& stored : others) {
            if (stored.name == name)
                return &stored.block;
        }
        return nullptr;
    }

    void Keep(std::string_view name, ElementBlock block) {
        if (ElementBlock* const stored = Find(name))
            *stored = std::move(block);
        else if (first.name.empty())
            first = {name, std::move(block)};
        else
            others.push_back({name, std::move(block)});
    }
};

/// A handle encodes its entity's place in the store and the number of the session that made it, so that finding an
/// entity takes no search, and a handle from an earlier session is refused, unless 2^20 sessions lie between. They
/// are numbers, not addresses.
constexpr std::uintptr_t kFirstHandle = std::uintptr_t{1} << 60;
constexpr unsigned int kSessionShift = 40;
constexpr unsigned int kIndexShift = 4;
constexpr std::uintptr_t kIndexMask = (std::uintptr_t{1} << (kSessionShift - kIndexShift)) - 1;
constexpr std::uintptr_t kSessionCount = std::uintptr_t{1} << 20;

/// A list as it was lent: its address and count, and every block that it owns, byte for byte, in the order in which
/// ForEachOwnedBlock visits them.
struct ListImage {
    const void* elements = nullptr;
    std::int64_t count = 0;
    std::vector<std::pair<const void*, std::string>> blocks;

    ListImage(const Layout& layout, const void* list, std::int64_t length) : elements(list), count(length) {
        const auto keep = [this](const void* block, std::size_t bytes) {
            blocks.emplace_back(block, std::string(static_cast<const char*>(block), bytes));
        };
        const auto size = static_cast<std::size_t>(std::max<std::int64_t>(length, 0));
        if (!list)
            return;
        keep(list, size * layout.size);
        for (std::size_t index = 0; index < size; ++index)
            ForEachOwnedBlock(layout, static_cast<const char*>(list) + index * layout.size, keep);
    }

    bool operator==(const ListImage& other) const {
        return elements == other.elements && count == other.count && blocks == other.blocks;
    }
};

/// A lender of this session, kept once deleted, so that what it lent and comes back later is told apart from what was
/// never lent.
struct Lender {
    std::string_view kind;
    bool deleted = false;
};

struct Session {
    std::uintptr_t number = 0;
    std::deque<Entity> entities;
    std::map<std::type_index, std::any> states;
    /// The buffers that were handed out and have not been given back, each with the lender that lent it, or null for a
    /// get entry point.
    std::map<const void*, YkrHandle> lent;
    std::vector<ListImage> lentLists; ///< The lists that are lent and have not been given back.
    std::map<YkrHandle, Lender> lenders;

    YkrHandle HandleOf(std::size_t index) const {
        return reinterpret_cast<YkrHandle>(kFirstHandle | number << kSessionShift | (index + 1) << kIndexShift);
    }
};

std::unique_ptr<Session> session;
std::uintptr_t sessionsStarted = 0;

Entity* EntityAt(YkrHandle handle) {
    if (!session)
        return nullptr;
    const auto index = ((reinterpret_cast<std::uintptr_t>(handle) >> kIndexShift) & kIndexMask) - 1;
    const bool known = index < session->entities.size() && handle == session->HandleOf(index);
    return known ? &session->entities[index] : nullptr;
}

bool ledgerKept = false;

void RecordLent(const Layout& layout, const void* record, YkrHandle lender) {
    if (ledgerKept)
        ForEachOwnedBlock(layout, record, [lender](const void* buffer) { session->lent.emplace(buffer, lender); });
}

/// Each buffer of the record must be one that is lent, by a lender that is not yet deleted, and is lent no more.
void TakeBackLent(const Structure& structure, const void* record) {
    if (!ledgerKept)
        return;
    ForEachOwnedBlock(structure.layout, record, [&](const void* buffer) {
        std::ostringstream fault;
        fault << "a " << structure.name << " was given back with a buffer ";
        const auto lent = session->lent.find(buffer);
        if (lent == session->lent.end()) {
            fault << "that is not lent: " << buffer;
            LedgerFaultList().push_back(fault.str());
            return;
        }
        const auto lender = session->lenders.find(lent->second);
        if (lender != session->lenders.end() && lender->second.deleted) {
            fault << "after the " << lender->second.kind << " that lent it was deleted: " << buffer;
            LedgerFaultList().push_back(fault.str());
        }
        session->lent.erase(lent);
    });
}

YkrStatus CheckAccess(YkrHandle entity, const Structure& structure, const void* data, Presence presence) {
    if (const YkrStatus status = CheckEntity(entity))
        return status;
    if (presence == Presence::Required && !FindStored(entity, structure))
        return kWrongType;
    return CheckRecord(structure.layout, data);
}

} // namespace

bool IsRunning() { return session != nullptr; }

void StartSession() {
    session = std::make_unique<Session>();
    session->number = sessionsStarted++ % kSessionCount;
}

void EndSession() { session.reset(); }

std::map<std::type_index, std::any>& SessionStates() { return session->states; }

YkrHandle NewEntity(YkrEEntityType type) {
    session->entities.push_back({type, {}, {}});
    return session->HandleOf(session->entities.size() - 1);
}

YkrStatus CheckEntity(YkrHandle entity) {
    if (!IsRunning())
        return kNotInitialized;
    return EntityAt(entity) ? YkrStatusSuccess : kUnknownHandle;
}

YkrEEntityType TypeOfEntity(YkrHandle entity) {
    const Entity* const found = EntityAt(entity);
    return found ? found->type : YkrEntityTypeUnknown;
}

void* FindStored(YkrHandle entity, const Structure& structure) {
    Entity* const found = EntityAt(entity);
    if (!found)
        return nullptr;
    ElementBlock* const stored = found->Find(structure.name);
    return stored ? stored->Data() : nullptr;
}

void Store(YkrHandle entity, const Structure& structure, const void* data) {
    ElementBlock copy = ElementBlock::Copy(structure.layout, data, 1, Fidelity::Exact);
    EntityAt(entity)->Keep(structure.name, std::move(copy));
}

std::vector<YkrHandle> EntitiesWith(const Structure& structure) {
    std::vector<YkrHandle> found;
    for (std::size_t index = 0; index < session->entities.size(); ++index) {
        if (session->entities[index].Find(structure.name))
            found.push_back(session->HandleOf(index));
    }
    return found;
}

YkrStatus CheckRecord(const Layout& layout, const void* data) {
    if (!data)
        return kInvalidArgument;
    const bool sizeIsRight = !layout.hasSizeField || std::memcmp(data, layout.defaults, sizeof(std::uint16_t)) == 0;
    return sizeIsRight ? YkrStatusSuccess : kWrongSize;
}

void HandOutRecord(const Layout& layout, const void* stored, void* data, Handing handing) {
    Ykr::Detail::ScratchRecord copy(layout);
    Ykr::Detail::CloneRecord(layout, copy.Data(), stored, Fidelity::Exact);
    std::memcpy(data, copy.Data(), layout.size);
    copy.Forget();
    if (handing == Handing::Lent)
        RecordLent(layout, data, nullptr);
}

void KeepLedgerOfLent(bool kept) {
    ledgerKept = kept;
    if (session) {
        session->lent.clear();
        session->lentLists.clear();
        session->lenders.clear();
    }
}

void RecordLender(YkrHandle lender, std::string_view kind) {
    if (ledgerKept && session)
        session->lenders[lender] = {kind};
}

void LendThrough(YkrHandle lender, const Layout& layout, const void* stored, void* data) {
    HandOutRecord(layout, stored, data, Handing::Given);
    RecordLent(layout, data, lender);
}

void RecordLenderDeleted(YkrHandle lender, std::string_view kind) {
    if (!ledgerKept || !session)
        return;
    const auto found = session->lenders.find(lender);
    if (found != session->lenders.end() && !found->second.deleted) {
        found->second.deleted = true;
        return;
    }
    std::ostringstream fault;
    fault << "a " << kind << " was deleted " << (found == session->lenders.end() ? "that was never made: " : "twice: ")
          << lender;
    LedgerFaultList().push_back(fault.str());
}

void RecordLentList(const Structure& element, const void* elements, std::int64_t count) {
    if (ledgerKept && session && (elements || count != 0)) // An empty list is nothing lent.
        session->lentLists.emplace_back(element.layout, elements, count);
}

bool TakeBackLentList(const Structure& element, const void* elements, std::int64_t count) {
    if (!ledgerKept || !session || (!elements && count == 0)) // An empty list is nothing given back.
        return true;
    std::vector<ListImage>& lists = session->lentLists;
    const auto lent = std::find_if(lists.begin(), lists.end(), [&](const ListImage& list) {
        return list.elements == elements && (elements || list.count == count);
    });
    std::ostringstream fault;
    fault << "a list of " << element.name;
    if (lent == lists.end()) {
        fault << " was given back that is not lent: " << elements << ", " << count;
        LedgerFaultList().push_back(fault.str());
        return false;
    }
    if (!(*lent == ListImage(element.layout, elements, count))) {
        fault << " was given back changed: " << elements << ", " << count << " where " << lent->count << " was lent";
        LedgerFaultList().push_back(fault.str());
    }
    lists.erase(lent);
    return true;
}

std::string LedgerFaults() {
    std::ostringstream report;
    for (const std::string& fault : LedgerFaultList())
        report << fault << '\n';
    LedgerFaultList().clear();
    if (!session)
        return report.str();
    if (!session->lent.empty())
        report << session->lent.size() << " lent buffers were not given back\n";
    if (!session->lentLists.empty())
        report << session->lentLists.size() << " lent lists were not given back\n";
    for (const auto& [handle, lender] : session->lenders) {
        if (!lender.deleted)
            report << "a " << lender.kind << " was not deleted: " << handle << '\n';
    }
    return report.str();
}

YkrStatus GetRecord(YkrHandle entity, const Structure& structure, void* data, Presence presence, Handing handing) {
    if (!entity && data) {
        if (!IsRunning())
            return kNotInitialized;
        TakeBackLent(structure, data);
        Ykr::Detail::ReleaseRecord(structure.layout, data);
        return YkrStatusSuccess;
    }
    if (const YkrStatus status = CheckAccess(entity, structure, data, presence))
        return status;
    const void* const stored = FindStored(entity, structure);
    HandOutRecord(structure.layout, stored ? stored : structure.layout.defaults, data, handing);
    return YkrStatusSuccess;
}

YkrStatus SetRecord(YkrHandle entity, const Structure& structure, const void* data, Presence presence) {
    if (const YkrStatus status = CheckAccess(entity, structure, data, presence))
        return status;
    Store(entity, structure, data);
    return YkrStatusSuccess;
}

YkrStatus CreateRecord(YkrEEntityType type, const Structure& structure, const void* data, YkrHandle* created) {
    if (!IsRunning())
        return kNotInitialized;
    if (const YkrStatus status = CheckRecord(structure.layout, data))
        return status;
    const YkrHandle entity = NewEntity(type);
    Store(entity, structure, data);
    *created = entity;
    return YkrStatusSuccess;
}

} // namespace StandIn
