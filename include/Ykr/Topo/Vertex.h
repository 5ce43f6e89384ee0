#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Topo {

/// A vertex of either kind, as an edge hands it out. It holds no structure: ask Entity::GetEntityType(), and build a
/// UniqueVertex or a MultipleVertex from GetId().
class YKR_API Vertex final : public AbstractEntity {
    YKR_ENTITY(Vertex)
};

} // namespace Ykr::Topo
