#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD {

/// A tolerance of any kind. Its entity type tells which class to build on the handle.
class YKR_API Tolerance final : public AbstractEntity {
    YKR_ENTITY(Tolerance)
};

} // namespace Ykr::MD
