#pragma once

#include <Ykr/Sdk/Core.h>

namespace Ykr {

/// The bits of TraverseOptions::m_uTraverseFlags. No other bit is read.
enum TraverseFlag : std::uint32_t {
    /// The 3D tessellation of B-rep models. The other items walk their tessellation whatever this bit says.
    TraverseTessellation = 0x4,
    /// The topology of B-rep models: B-rep data, connexes, shells, faces, loops, co-edges, edges and vertices.
    TraverseBrepTopology = 0x10,
    /// The annotations of part definitions and product occurrences.
    TraverseAnnotations = 0x20,
    /// The markup views of part definitions and product occurrences.
    TraverseViews = 0x40,
};

/// What a walk descends into, filled by the application. Every field starts at zero. The connectors hand the same
/// record to every visitor operation and every connector below them, and never write to it.
class TraverseOptions {
public:
    /// Read by no connector.
    std::uint32_t m_uReserved = 0;

    /// Clear: an occurrence without a part definition or children of its own takes them from its prototypes or its
    /// external data, and the walk goes on there. Set: it shows only its own, and each prototype and each external
    /// data is walked once, as an occurrence of its own, under the first occurrence that reaches it.
    YkrBool m_bVisitPrototypesSeparately = 0;

    /// Set: a part definition is walked each time an occurrence reaches it. Clear: only the first time in the life of
    /// the visitor.
    YkrBool m_bRevisitSharedParts = 0;

    /// TraverseFlag bits.
    std::uint32_t m_uTraverseFlags = 0;
};

} // namespace Ykr
