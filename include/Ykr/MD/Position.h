#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD {

/// Where a markup or a point of a leader is anchored. Its entity type tells whether to build a Position2D, a Position3D
/// or a PositionReference on the handle.
class YKR_API Position final : public AbstractEntity {
    YKR_ENTITY(Position)
};

} // namespace Ykr::MD
