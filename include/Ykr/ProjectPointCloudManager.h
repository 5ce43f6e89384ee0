#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The SDK's accelerator for projecting points, which a model file creates. The library never deletes it.
class YKR_API ProjectPointCloudManager final : public AbstractEntity {
    YKR_ENTITY(ProjectPointCloudManager)
};

} // namespace Ykr
