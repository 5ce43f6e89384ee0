#pragma once

// The kinds of class that a module's table of bindings chooses from, and the standard members of each.

#include "runtime/Call.h"
#include "runtime/Node.h"

#include <new>

namespace Ykr::Detail {

/// A value class. Any binding can add `static void AdditionalDefault(Data& data)`, for what the public default
/// constructor stores on top of the structure's own defaults; embedded records and array elements do not get it.
template <class Structure> struct Value {
    using Data = Structure;
    static Data* DataIn(const Node& node) { return static_cast<Data*>(node.data); }
    static void AdditionalDefault(Data& /*data*/) {}

    static constexpr bool kIsEntity = false;
    static constexpr bool kHasOwner = false;
    static constexpr std::nullptr_t Get{}, Create{}, Modify{};
};

/// A value that is built for a document and keeps its handle, as an entity does, for the operations that need it.
template <class Structure> struct OwnedValue : Value<Structure> { static constexpr bool kHasOwner = true; };

/// An entity with a structure that is neither fetched nor committed.
template <class Structure> struct LocalOnly : Value<Structure> { static constexpr bool kIsEntity = true; };

/// An entity without a structure.
struct HandleOnly : LocalOnly<char> {};

/// Adds Fetch(), and the release of fetched contents, to `Base`.
template <class Base, auto& GetEntry> struct WithGet : Base {
    static_assert(std::is_same_v<decltype(GetEntry), YkrGet<typename Base::Data>*&>);
    static YkrStatus Get(YkrHandle entity, void* data) {
        return Call(GetEntry, entity, static_cast<typename Base::Data*>(data));
    }
};

/// Adds a Commit() that creates, through a YkrCreate or a YkrCreateIn.
template <class Base, auto& CreateEntry> struct WithCreate : Base {
    static YkrStatus Create([[maybe_unused]] YkrHandle owner, const void* data, YkrHandle* created) {
        using Data = typename Base::Data;
        if constexpr (std::is_same_v<decltype(CreateEntry), YkrCreateIn<Data>*&>)
            return Call(CreateEntry, owner, static_cast<const Data*>(data), created);
        else
            return Call(CreateEntry, static_cast<const Data*>(data), created);
    }
};

/// Adds a Commit() that changes the entity, through a YkrSet or a YkrEdit.
template <class Base, auto& ModifyEntry> struct WithModify : Base {
    static YkrStatus Modify(YkrHandle entity, const void* data) {
        using Data = typename Base::Data;
        if constexpr (std::is_same_v<decltype(ModifyEntry), YkrEdit<Data>*&>)
            return Call(ModifyEntry, static_cast<const Data*>(data), entity);
        else
            return Call(ModifyEntry, entity, static_cast<const Data*>(data));
    }
};

/// Fetched; Commit() does nothing.
template <class Data, auto& Get> using ReadOnly = WithGet<LocalOnly<Data>, Get>;
/// Never fetched; Commit() creates, and is refused with a handle.
template <class Data, auto& Create> using CreateOnly = WithCreate<LocalOnly<Data>, Create>;
/// Fetched; Commit() creates, and is refused with a handle.
template <class Data, auto& Get, auto& Create> using Creatable = WithCreate<ReadOnly<Data, Get>, Create>;
/// Fetched; Commit() changes, and is refused without a handle.
template <class Data, auto& Get, auto& Set> using Settable = WithModify<ReadOnly<Data, Get>, Set>;
/// Fetched; Commit() creates without a handle, and changes with one.
template <class Data, auto& Get, auto& Create, auto& Modify>
using Editable = WithModify<Creatable<Data, Get, Create>, Modify>;

template <class Wrapper> void EmbodyWrapper(Node& node) {
    static_assert(sizeof(Wrapper) == (Binding<Wrapper>::kIsEntity ? 2 : 1) * sizeof(void*));
    new (node.publicObject) Wrapper(Access::Wrap<Wrapper>(node));
}

template <class Wrapper> const Class& DescribeClass() {
    using Bound = Binding<Wrapper>;
    static const Class type{LayoutOf<typename Bound::Data>(),
                            LayoutOf<typename Bound::Data*>,
                            Bound::kIsEntity || Bound::kHasOwner,
                            EmbodyWrapper<Wrapper>,
                            Bound::Get,
                            Bound::Create,
                            Bound::Modify};
    return type;
}

} // namespace Ykr::Detail

/// Defines what YKR_VALUE_MEMBERS declares. A constructor of the class's own starts with `d(NewNode(ClassInfo()))`.
#define YKR_DEFINE_VALUE_MEMBERS(Name) \
    const ::Ykr::Detail::Class& Name::ClassInfo() { return ::Ykr::Detail::DescribeClass<Name>(); }

/// The default constructor of an entity or a value.
#define YKR_DEFINE_DEFAULT_CONSTRUCTOR(Name) \
    Name::Name() : d(::Ykr::Detail::NewNode(ClassInfo())) { \
        ::Ykr::Detail::Binding<Name>::AdditionalDefault(*d.operator->()); \
    }

/// Defines what YKR_ENTITY_MEMBERS declares. A constructor from a document starts with
/// `d(NewNode(ClassInfo(), document.GetId()))`.
#define YKR_DEFINE_ENTITY_MEMBERS(Name) \
    YKR_DEFINE_VALUE_MEMBERS(Name) \
    Name::Name(YkrHandle handle) : d(::Ykr::Detail::NewNodeOnHandle(ClassInfo(), handle)) {} \
    Name::operator bool() const { return GetId() != nullptr && GetStatus() == YkrStatusSuccess; } \
    YkrHandle Name::GetId() const { return ::Ykr::Detail::HandleIn(d); } \
    YkrStatus Name::Fetch() { return ::Ykr::Detail::FetchNode(*d.Get()); } \
    YkrStatus Name::Commit() { return ::Ykr::Detail::CommitNode(*d.Get()); } \
    YkrStatus Name::GetStatus() const { return ::Ykr::Detail::StatusIn(d); } \
    bool Name::HasOwnership() const { return ::Ykr::Detail::HasOwnershipIn(d); } \
    void Name::ReleaseOwnership() const { ::Ykr::Detail::ReleaseOwnershipIn(d); }

#define YKR_DEFINE_VALUE(Name) \
    YKR_DEFINE_VALUE_MEMBERS(Name) \
    YKR_DEFINE_DEFAULT_CONSTRUCTOR(Name)
#define YKR_DEFINE_ENTITY(Name) \
    YKR_DEFINE_ENTITY_MEMBERS(Name) \
    YKR_DEFINE_DEFAULT_CONSTRUCTOR(Name)
