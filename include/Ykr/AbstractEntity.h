#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// The root of every entity wrapper: a handle, and a local copy of the SDK structure that describes the entity.
///
/// A wrapper built from a handle fetches that structure at once. Getters and setters work on the local copy, and
/// nothing reaches the SDK before Commit(). A wrapper tests true when it has a handle and its status is 0. Copies
/// share the handle and own a deep copy of the structure. No wrapper ever deletes its SDK entity.
///
/// What a getter returns by reference belongs to the wrapper. It stays valid across Fetch(), and shows the new
/// contents then; it ends when the wrapper is assigned to or destroyed, or when a setter replaces that member.
class YKR_API AbstractEntity {
public:
    virtual ~AbstractEntity();

    /// The SDK handle, or null.
    virtual YkrHandle GetId() const = 0;

    /// Reads the structure again, over any uncommitted edits; a failure leaves the contents as they were.
    /// Gives -102 without a handle. A class that has nothing to read does nothing and gives 0.
    virtual YkrStatus Fetch();

    /// Sends the structure to the SDK, to create the entity or to change it, as the class says. Gives -102 where the
    /// class cannot do what the handle asks for. A read-only class does nothing and gives 0.
    virtual YkrStatus Commit();

    /// The status of the last fetch, commit or load.
    virtual YkrStatus GetStatus() const = 0;

    /// A flag for the application, which the library never acts on. It is shared by all wrappers of one class and
    /// handle, and set whenever one is built from the handle. A handle that Commit() created does not have it.
    virtual bool HasOwnership() const;
    virtual void ReleaseOwnership() const;

protected:
    AbstractEntity() = default;
    AbstractEntity(const AbstractEntity& other) = default;
    AbstractEntity& operator=(const AbstractEntity& other) = default;
};

} // namespace Ykr
