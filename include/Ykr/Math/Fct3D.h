#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// The handle of a mapping of space, of any kind. It holds no structure: ask Entity::GetEntityType() for the kind, and
/// build the typed wrapper from GetId(). Fetch() and Commit() do nothing.
class YKR_API Fct3D final : public AbstractEntity {
    YKR_ENTITY(Fct3D)
};

} // namespace Ykr::Math
