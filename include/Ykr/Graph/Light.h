#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A light of any kind. It holds no structure: ask an Entity for the type of GetId(), and build an AmbientLight, a
/// DirectionalLight, a PointLight or a SpotLight from that handle.
class YKR_API Light final : public AbstractEntity {
    YKR_ENTITY(Light)
};

} // namespace Ykr::Graph
