#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// The handle of a real function of one variable, of any kind. It holds no structure: ask Entity::GetEntityType() for
/// the kind, and build the typed wrapper from GetId(). Fetch() and Commit() do nothing.
class YKR_API Fct1D final : public AbstractEntity {
    YKR_ENTITY(Fct1D)
};

} // namespace Ykr::Math
