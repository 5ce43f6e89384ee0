#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/LightAccessors.h>

namespace Ykr::Graph {

/// A light that has neither a location nor a direction. Commit() creates it, once.
class YKR_API AmbientLight final : public AbstractEntity, public LightColorAccessors<AmbientLight> {
    YKR_ENTITY(AmbientLight)
};

} // namespace Ykr::Graph
