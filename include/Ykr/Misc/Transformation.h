#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// The handle of a transformation of either kind. To read it, ask Entity::GetEntityType() and build a
/// CartesianTransformation or a GeneralTransformation from GetId(). Fetch() and Commit() do nothing.
class YKR_API Transformation final : public AbstractEntity {
    YKR_ENTITY(Transformation)
};

} // namespace Ykr::Misc
