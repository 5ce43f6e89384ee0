#pragma once

// The stand-in's entity store, and the generic entry points over it.

#include "StandIn.h"

#include "runtime/Record.h"

#include <Ykr/Sdk/EntryPoints.h>

#include <any>
#include <map>
#include <typeindex>
#include <vector>

namespace StandIn {

/// @name The session, from YkrDllInitialize to YkrDllTerminate
/// @{
bool IsRunning();
void StartSession();
void EndSession();
std::map<std::type_index, std::any>& SessionStates();

/// The one `State` of this session, for what a module keeps beside entities.
template <class State> State& SessionState() {
    std::any& state = SessionStates()[typeid(State)];
    return state.has_value() ? std::any_cast<State&>(state) : state.emplace<State>();
}
/// @}

/// @name Entities
/// An entity has a type and any number of structures, at most one of each kind.
/// @{
YkrHandle NewEntity(YkrEEntityType type);

/// 0 if the session runs and the handle is one of its entities.
YkrStatus CheckEntity(YkrHandle entity);
/// YkrEntityTypeUnknown for an unknown handle.
YkrEEntityType TypeOfEntity(YkrHandle entity);

/// The stored structure itself; null if the entity is unknown or has none of that kind.
void* FindStored(YkrHandle entity, const Structure& structure);
/// Keeps a deep copy, in place of any structure of that kind.
void Store(YkrHandle entity, const Structure& structure, const void* data);
/// The entities that have a structure of that kind, in the order of their creation.
std::vector<YkrHandle> EntitiesWith(const Structure& structure);

template <class Data> Data* Find(YkrHandle entity) {
    return static_cast<Data*>(FindStored(entity, StructureOf<Data>()));
}
template <class Data> void Put(YkrHandle entity, const Data& data) { Store(entity, StructureOf<Data>(), &data); }
template <class Data> std::vector<YkrHandle> AllWith() { return EntitiesWith(StructureOf<Data>()); }

/// A new entity with a deep copy of the structure, whose pointers may therefore lead to the caller's stack.
template <class Data> YkrHandle Add(const Data& data) {
    const YkrHandle entity = NewEntity(TypeOf<Data>());
    Put(entity, data);
    return entity;
}
/// @}

/// @name What crosses the interface
/// Memory for the caller comes from Ykr::Allocate(), which here stands for the application's callback.
/// @{

/// 0 if there is a structure and its size field is right.
YkrStatus CheckRecord(const Ykr::Detail::Layout& layout, const void* data);
/// Whether what is handed out is lent, to come back through the get entry point with a null handle, or the caller's to
/// free with Ykr::Free().
enum class Handing { Lent, Given };

/// Overwrites the caller's structure with a deep copy, without releasing what it held.
void HandOutRecord(const Ykr::Detail::Layout& layout, const void* stored, void* data, Handing handing);

/// See Ledger and KeepLedger.
std::string LedgerFaults();
void KeepLedgerOfLent(bool kept);

/// @name Lenders
/// A lender is an object that the caller makes and deletes, such as a rich-text reader, and that lends the buffers of
/// what it hands out. They must come back, through GetRecord() with a null handle, before it is deleted. The ledger
/// reports a buffer that comes back later, a lender deleted twice or never made, and one never deleted. `kind` names
/// the lender in those reports, and has static storage.
/// @{
void RecordLender(YkrHandle lender, std::string_view kind);
/// Overwrites the caller's structure with a deep copy, whose buffers the lender lends.
void LendThrough(YkrHandle lender, const Ykr::Detail::Layout& layout, const void* stored, void* data);
void RecordLenderDeleted(YkrHandle lender, std::string_view kind);
/// @}

template <class Data> YkrStatus CheckData(const Data* data) { return CheckRecord(Ykr::Detail::LayoutOf<Data>(), data); }
template <class Data> void HandOut(const Data& stored, Data* data) {
    HandOutRecord(Ykr::Detail::LayoutOf<Data>(), &stored, data, Handing::Given);
}

/// Hands out a deep copy of a list.
template <class Element, class Count> void HandOut(const std::vector<Element>& list, Count* count, Element** elements) {
    using namespace Ykr::Detail;
    *elements = static_cast<Element*>(
        ElementBlock::Copy(LayoutOf<Element>(), list.data(), list.size(), Fidelity::Exact).Release());
    *count = static_cast<Count>(list.size());
}

/// Notes a list that is lent, to come back through TakeBack() exactly as it was, once; an empty one is nothing lent.
/// See Ledger.
void RecordLentList(const Structure& element, const void* elements, std::int64_t count);
/// Whether the list was lent and is lent no more; an empty one (count 0 and a null pointer) is nothing given back, as
/// it is nothing lent. One that comes back changed in any byte, its own or of a buffer that it points to, or with
/// another count, is a fault all the same.
bool TakeBackLentList(const Structure& element, const void* elements, std::int64_t count);

/// Hands out a deep copy of a list that is to come back through TakeBack().
template <class Element, class Count>
void LendList(const std::vector<Element>& list, Count* count, Element** elements) {
    HandOut(list, count, elements);
    RecordLentList(StructureOf<Element>(), *elements, *count);
}

/// The same for a list that a seed stores as a pointer and a count.
template <class Element, class Count>
void LendList(const Element* stored, std::uint32_t storedCount, Count* count, Element** elements) {
    LendList(std::vector<Element>(stored, stored + storedCount), count, elements);
}

/// Takes back what LendList() lent. What was not lent is left alone, for the ledger to report.
template <class Element, class Count> YkrStatus TakeBack(Count count, Element** elements) {
    if (!TakeBackLentList(StructureOf<Element>(), *elements, count))
        return YkrStatusSuccess;
    const Ykr::Detail::ElementBlock released(Ykr::Detail::LayoutOf<Element>(), *elements,
                                             static_cast<std::size_t>(count));
    *elements = nullptr;
    return YkrStatusSuccess;
}

inline char* HandOutText(std::string_view text) { return Ykr::Detail::DuplicateText(text.data(), text.size()); }
/// @}

/// @name The generic entry points
/// A facet is a structure that any entity may carry beside its own, such as a name; it reads as its defaults until set.
/// @{
enum class Presence { Required, Facet };

YkrStatus GetRecord(YkrHandle entity, const Structure& structure, void* data, Presence presence, Handing handing);
YkrStatus SetRecord(YkrHandle entity, const Structure& structure, const void* data, Presence presence);
YkrStatus CreateRecord(YkrEEntityType type, const Structure& structure, const void* data, YkrHandle* created);

/// Get entry points lend what they hand out.
template <class Data> YkrStatus Get(YkrHandle entity, Data* data) {
    return GetRecord(entity, StructureOf<Data>(), data, Presence::Required, Handing::Lent);
}
template <class Data> YkrStatus GetFacet(YkrHandle entity, Data* data) {
    return GetRecord(entity, StructureOf<Data>(), data, Presence::Facet, Handing::Lent);
}
/// For operations that fill a structure for the caller to free.
template <class Data> YkrStatus Give(YkrHandle entity, Data* data) {
    return GetRecord(entity, StructureOf<Data>(), data, Presence::Required, Handing::Given);
}
template <class Data> YkrStatus GiveFacet(YkrHandle entity, Data* data) {
    return GetRecord(entity, StructureOf<Data>(), data, Presence::Facet, Handing::Given);
}
template <class Data> YkrStatus Set(YkrHandle entity, const Data* data) {
    return SetRecord(entity, StructureOf<Data>(), data, Presence::Required);
}
template <class Data> YkrStatus SetFacet(YkrHandle entity, const Data* data) {
    return SetRecord(entity, StructureOf<Data>(), data, Presence::Facet);
}
template <class Data> YkrStatus Edit(const Data* data, YkrHandle entity) { return Set(entity, data); }
template <class Data> YkrStatus Create(const Data* data, YkrHandle* created) {
    return CreateRecord(TypeOf<Data>(), StructureOf<Data>(), data, created);
}
template <class Data> YkrStatus CreateIn(YkrHandle owner, const Data* data, YkrHandle* created) {
    const YkrStatus status = CheckEntity(owner);
    return status == YkrStatusSuccess ? Create(data, created) : status;
}

template <class Data> void ServeOne(YkrGet<Data>*& entryPoint) { entryPoint = Get<Data>; }
template <class Data> void ServeOne(YkrSet<Data>*& entryPoint) { entryPoint = Set<Data>; }
template <class Data> void ServeOne(YkrEdit<Data>*& entryPoint) { entryPoint = Edit<Data>; }
template <class Data> void ServeOne(YkrCreate<Data>*& entryPoint) { entryPoint = Create<Data>; }
template <class Data> void ServeOne(YkrCreateIn<Data>*& entryPoint) { entryPoint = CreateIn<Data>; }

/// Gives each entry point the generic implementation that fits its shape.
template <class... Prototypes> void Serve(Prototypes*&... entryPoints) { (ServeOne(entryPoints), ...); }
/// For entry points of the shape of a get that fill a structure for the caller to free.
template <class... Data> void ServeGiving(YkrGet<Data>*&... entryPoints) { ((entryPoints = Give<Data>), ...); }
/// @}

} // namespace StandIn
