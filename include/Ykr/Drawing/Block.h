#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Drawing {

/// The handle of a block of either kind. It holds no structure: ask Ykr::Entity::GetEntityType(), and build a
/// BlockBasic or a BlockOperator from GetId(). Fetch() and Commit() do nothing.
class YKR_API Block final : public AbstractEntity {
    YKR_ENTITY(Block)
};

} // namespace Ykr::Drawing
