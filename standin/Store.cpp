#include "Store.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

namespace StandIn {
namespace {

using Ykr::Detail::ElementBlock;
using Ykr::Detail::Fidelity;
using Ykr::Detail::Layout;

struct Entity {
    YkrEEntityType type;
    std::map<std::string, ElementBlock, std::less<>> structures;
};

/// A handle is the address of its entity.
struct Session {
    std::deque<Entity> entities;
    std::unordered_set<YkrHandle> handles;
    std::map<std::type_index, std::any> states;
};

std::unique_ptr<Session> session;

Entity* EntityAt(YkrHandle handle) {
    return session && session->handles.count(handle) != 0 ? static_cast<Entity*>(handle) : nullptr;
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

void StartSession() { session = std::make_unique<Session>(); }

void EndSession() { session.reset(); }

std::map<std::type_index, std::any>& SessionStates() { return session->states; }

YkrHandle NewEntity(YkrEEntityType type) {
    Entity& entity = session->entities.emplace_back();
    entity.type = type;
    return *session->handles.insert(&entity).first;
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
    const Entity* const found = EntityAt(entity);
    if (!found)
        return nullptr;
    const auto stored = found->structures.find(structure.name);
    return stored != found->structures.end() ? stored->second.Data() : nullptr;
}

void Store(YkrHandle entity, const Structure& structure, const void* data) {
    ElementBlock copy = ElementBlock::Copy(structure.layout, data, 1, Fidelity::Exact);
    EntityAt(entity)->structures[std::string(structure.name)] = std::move(copy);
}

std::vector<YkrHandle> EntitiesWith(const Structure& structure) {
    std::vector<YkrHandle> found;
    for (Entity& entity : session->entities) {
        if (entity.structures.count(structure.name) != 0)
            found.push_back(&entity);
    }
    return found;
}

YkrStatus CheckRecord(const Layout& layout, const void* data) {
    if (!data)
        return kInvalidArgument;
    const bool sizeIsRight = !layout.hasSizeField || std::memcmp(data, layout.defaults, sizeof(std::uint16_t)) == 0;
    return sizeIsRight ? YkrStatusSuccess : kWrongSize;
}

void HandOutRecord(const Layout& layout, const void* stored, void* data) {
    Ykr::Detail::ScratchRecord copy(layout);
    Ykr::Detail::CloneRecord(layout, copy.Data(), stored, Fidelity::Exact);
    std::memcpy(data, copy.Data(), layout.size);
    copy.Forget();
}

YkrStatus GetRecord(YkrHandle entity, const Structure& structure, void* data, Presence presence) {
    if (!entity && data) {
        if (!IsRunning())
            return kNotInitialized;
        Ykr::Detail::ReleaseRecord(structure.layout, data);
        return YkrStatusSuccess;
    }
    if (const YkrStatus status = CheckAccess(entity, structure, data, presence))
        return status;
    const void* const stored = FindStored(entity, structure);
    HandOutRecord(structure.layout, stored ? stored : structure.layout.defaults, data);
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
