#pragma once

#include <Ykr/Fwd.h>

namespace Ykr {

/// The base of every connector: the node of a walk that stands for one wrapper.
///
/// A connector neither copies nor owns its wrapper, which must outlive it. Traverse() calls the visitor's Enter() for
/// the connector, walks the children through connectors of their own, and calls its Leave(); Ykr::Visitor tells which
/// results stop the walk where. Connectors that a walk builds live on the stack for the duration of their node's walk,
/// so a visitor must not keep them, nor the wrappers they lead to.
template <class Wrapper> class Connector {
public:
    Connector(const Connector& other) = delete;
    Connector& operator=(const Connector& other) = delete;

    /// Walks the node and what lies below it. `visitor` must not be null.
    virtual YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) = 0;

    /// The wrapper that the connector was built on.
    const Wrapper& GetEntity() const { return *entity; }

protected:
    explicit Connector(const Wrapper& wrapper) noexcept : entity(&wrapper) {}
    ~Connector() = default;

private:
    const Wrapper* entity;
};

} // namespace Ykr
