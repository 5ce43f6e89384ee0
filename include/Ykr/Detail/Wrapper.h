#pragma once

// All that the header of a wrapper class needs.

#include <Ykr/AbstractEntity.h>
#include <Ykr/ArrayBuilder.h>
#include <Ykr/Detail/Private.h>
#include <Ykr/Fwd.h>
#include <Ykr/PlainArray.h>
#include <Ykr/UTF8String.h>

/// The standard members of a value class that declares its own constructors.
///
/// A value owns one SDK structure, or is a view that reads and writes a structure inside its parent. A copy is deep
/// and always owns its structure; assigning to a view writes through. Constructing from a wrapper that a getter or an
/// array handed out, by moving, copies it, so that the parent stays whole (and throws std::bad_alloc, with nothing
/// changed, where memory runs out for the copy); move assignment from one swaps contents,
/// which leaves the parent whole too, with the target's old contents in that member.
#define YKR_VALUE_MEMBERS(Name) \
private: \
    friend struct ::Ykr::Detail::Access; \
    using Private = ::Ykr::Detail::Private<Name>; \
    explicit Name(::Ykr::Detail::Node& node) noexcept : d(node) {} \
    static const ::Ykr::Detail::Class& ClassInfo(); \
    Private d;

/// The standard members of a value class.
#define YKR_VALUE(Name) \
public: \
    Name(); \
    YKR_VALUE_MEMBERS(Name)

/// The standard members of an entity class that has no default constructor, or one of its own.
/// See Ykr::AbstractEntity for what they do.
#define YKR_ENTITY_MEMBERS(Name) \
public: \
    explicit Name(YkrHandle handle); \
    /* Implicit, so that `bool usable = wrapper;` and `return wrapper;` compile. */ \
    operator bool() const; \
    YkrHandle GetId() const override; \
    YkrStatus Fetch() override; \
    YkrStatus Commit() override; \
    YkrStatus GetStatus() const override; \
    bool HasOwnership() const override; \
    void ReleaseOwnership() const override; \
    YKR_VALUE_MEMBERS(Name)

/// The standard members of an entity class.
#define YKR_ENTITY(Name) \
public: \
    Name(); \
    YKR_ENTITY_MEMBERS(Name)

/// Takes the copy operations away from an entity or value class.
#define YKR_MOVE_ONLY(Name) \
public: \
    Name(Name&& other) = default; \
    Name& operator=(Name&& other) = default;
