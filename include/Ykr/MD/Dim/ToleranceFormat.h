#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// How a tolerance is written. Its entity type tells whether to build a SimpleToleranceFormat or a
/// CombinedToleranceFormat on the handle.
class YKR_API ToleranceFormat final : public AbstractEntity {
    YKR_ENTITY(ToleranceFormat)
};

} // namespace Ykr::MD::Dim
