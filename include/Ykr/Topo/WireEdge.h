#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/EdgeCurveAccessors.h>

namespace Ykr::Topo {

/// The edge of a SingleWireBody: a 3D curve without vertices. Commit() creates it, and is refused once there is a
/// handle.
class YKR_API WireEdge final : public AbstractEntity, public EdgeCurveAccessors<WireEdge> {
    YKR_ENTITY(WireEdge)
};

} // namespace Ykr::Topo
