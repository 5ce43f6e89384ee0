#pragma once

// What the connectors share: the visitor's path, the choice of a typed connector, and searches along chains of
// occurrences that may form cycles.

#include <Ykr/Connector.h>
#include <Ykr/Entity.h>
#include <Ykr/TraverseOptions.h>
#include <Ykr/Visitor.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace Ykr::Detail {

/// The status of a walk that met a representation item of a type it does not know.
inline constexpr YkrStatus kUnknownItemType = -33;

/// What the connectors alone see of a visitor: the handles of the occurrences and sets that enclose the node being
/// walked. A node whose handle is there already is the node's own ancestor, and walking it would never end.
struct WalkAccess {
    static bool OnPath(const Visitor& visitor, YkrHandle handle);
    /// False if the handle is on the path already. Null handles are never put there.
    static bool Push(Visitor& visitor, YkrHandle handle);
    static void Pop(Visitor& visitor, YkrHandle handle) noexcept;
};

/// Keeps a handle on the visitor's path while it lives. It tests false, and keeps nothing, when the handle is on the
/// path already.
class PathStep {
public:
    PathStep(Visitor& visitor, YkrHandle handle) : visitor(visitor), handle(handle) {
        entered = WalkAccess::Push(visitor, handle);
    }
    PathStep(const PathStep& other) = delete;
    PathStep& operator=(const PathStep& other) = delete;
    ~PathStep() {
        if (entered)
            WalkAccess::Pop(visitor, handle);
    }

    explicit operator bool() const { return entered; }

private:
    Visitor& visitor;
    YkrHandle handle;
    bool entered = false;
};

/// Builds the typed wrapper on a handle, fetched, and walks the typed connector on it.
template <class Wrapper, class TypedConnector>
YkrStatus WalkAs(YkrHandle handle, Visitor* visitor, const TraverseOptions& options) {
    const Wrapper typed(handle);
    TypedConnector connector(typed);
    return connector.Traverse(visitor, options);
}

/// Walks a connector on each element of an array in turn. `stop(status)` says whether a status ends the loop, which
/// then returns it; otherwise the loop gives 0.
template <class TypedConnector, class Array, class Stop>
YkrStatus WalkEach(const Array& elements, Visitor* visitor, const TraverseOptions& options, Stop stop) {
    for (decltype(elements.size()) index = 0; index < elements.size(); ++index) {
        TypedConnector connector(elements[index]);
        const YkrStatus status = connector.Traverse(visitor, options);
        if (stop(status))
            return status;
    }
    return YkrStatusSuccess;
}

inline bool AnyFailure(YkrStatus status) { return status != YkrStatusSuccess; }
inline bool NoFailure(YkrStatus /*status*/) { return false; }

inline bool HasFlag(const TraverseOptions& options, TraverseFlag flag) {
    return (options.m_uTraverseFlags & flag) != 0;
}

/// The handles met along one search, which ends at the first that comes again.
class SeenHandles {
public:
    /// False if the handle was met before.
    bool Insert(YkrHandle handle) {
        const auto end = first.begin() + std::min(count, first.size());
        if (std::find(first.begin(), end, handle) != end)
            return false;
        if (count < first.size()) {
            first[count++] = handle;
            return true;
        }
        return rest.insert(handle).second;
    }

private:
    /// Most chains are short, and need no allocation.
    std::array<YkrHandle, 8> first{};
    std::size_t count = 0;
    std::unordered_set<YkrHandle> rest;
};

/// Calls `visit` for each valid occurrence along the prototype chain of `start`, beginning with its prototype, until
/// one is not valid, comes again, or `visit` gives true.
template <class Occurrence, class Visit> void ForEachPrototype(const Occurrence& start, Visit visit) {
    SeenHandles seen;
    seen.Insert(start.GetId());
    for (const Occurrence* prototype = &start.GetPrototype(); *prototype && seen.Insert(prototype->GetId());
         prototype = &prototype->GetPrototype()) {
        if (visit(*prototype))
            return;
    }
}

} // namespace Ykr::Detail
