#pragma once

// Included by StandIn.h: the structures whose entity types the library tests for by value.

#include <Ykr/Sdk/Topo.h>

namespace StandIn {

template <> inline constexpr YkrEEntityType kKnownType<YkrTopoMultipleVertexData> = YkrEntityTypeTopoMultipleVertex;
template <> inline constexpr YkrEEntityType kKnownType<YkrTopoUniqueVertexData> = YkrEntityTypeTopoUniqueVertex;

} // namespace StandIn
