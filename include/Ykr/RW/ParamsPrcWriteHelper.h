#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// What the SDK remembers of how the entities of a PRC write relate to the model's. The PRC exports fill it, and the
/// queries for PDF nodes take it. Destroying the wrapper leaves the SDK's object alive.
class YKR_API ParamsPrcWriteHelper final : public AbstractEntity {
    YKR_ENTITY(ParamsPrcWriteHelper)
};

} // namespace Ykr::RW
