#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Drawing {

/// The handle of anything that a block draws. It holds no structure: ask Ykr::Entity::GetEntityType(), and build a
/// Curve, a FilledArea, a Picture or a Vertices from GetId(). Fetch() and Commit() do nothing.
class YKR_API Entity final : public AbstractEntity {
    YKR_ENTITY(Entity)
};

} // namespace Ykr::Drawing
