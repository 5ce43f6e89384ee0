#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/BlockAccessors.h>

namespace Ykr::Drawing {

/// A block that only groups its contents. Commit() creates it, and is refused once there is a handle.
class YKR_API BlockBasic final : public AbstractEntity, public BlockAccessors<BlockBasic> {
    YKR_ENTITY(BlockBasic)
};

} // namespace Ykr::Drawing
