#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr::Detail {

struct Class;
struct Node;

/// How a wrapper class meets the SDK. The library's sources hold one table of these for each module.
template <class Wrapper> struct Binding;

/// Owns the private part of an entity or a value, and gives the class its copy and move operations.
class YKR_API NodePtr {
public:
    explicit NodePtr(Node& owned) noexcept : node(&owned) {}
    NodePtr(const NodePtr& other);
    /// Moving out of a wrapper that a getter or an array handed out copies it, and may throw std::bad_alloc.
    NodePtr(NodePtr&& other);
    NodePtr& operator=(const NodePtr& other);
    NodePtr& operator=(NodePtr&& other);
    ~NodePtr();

    /// Null after a move.
    Node* Get() const { return node; }

private:
    Node* node;
};

/// The one member of every wrapper. Inside the library, `d->Field` is a field of the wrapper's SDK structure.
template <class Wrapper> struct Private : NodePtr {
    explicit Private(Node& owned) noexcept : NodePtr(owned) {}
    auto* operator->() const { return Binding<Wrapper>::DataIn(*Get()); }
};

/// The machinery's one door to the private members of the wrappers.
struct Access {
    template <class Wrapper> static const auto& PrivateOf(const Wrapper& wrapper) { return wrapper.d; }
    template <class Wrapper> static const Class& ClassOf() { return Wrapper::ClassInfo(); }
    template <class Wrapper, class Part> static Wrapper Wrap(Part& part) { return Wrapper(part); }
};

} // namespace Ykr::Detail
