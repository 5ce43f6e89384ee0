#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// The handle of a curve of any kind. It holds no structure: ask Entity::GetEntityType() for the kind, and build the
/// typed wrapper from GetId(). Fetch() and Commit() do nothing.
class YKR_API Base final : public AbstractEntity {
    YKR_ENTITY(Base)
};

} // namespace Ykr::Crv
