#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/LightAccessors.h>

namespace Ykr::Graph {

/// A light that shines from one point in every direction. Commit() creates it, once.
class YKR_API PointLight final : public AbstractEntity,
                                 public LightColorAccessors<PointLight>,
                                 public LightLocationAccessors<PointLight> {
    YKR_ENTITY(PointLight)
};

} // namespace Ykr::Graph
