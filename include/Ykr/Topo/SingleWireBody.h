#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/WireEdge.h>

namespace Ykr::Topo {

/// The body of a curve item, made of one wire edge. Commit() creates it, and is refused once there is a handle.
class YKR_API SingleWireBody final : public AbstractEntity {
    YKR_ENTITY(SingleWireBody)

public:
    const WireEdge& GetWireEdge() const;
    WireEdge& GetWireEdge();
    void SetWireEdge(const WireEdge& wireEdge);
};

} // namespace Ykr::Topo
