/*
 * Walks a B-rep model's tessellation and then its topology, each only if its own flag is set in
 * the options.
 */
#include <Ykr/Ri/BrepModelConnector.h>
#include <Ykr/Tess/Tess3DConnector.h>
#include <Ykr/Topo/BrepDataConnector.h>

#include "assembly/traversal/Tessellations.h"

namespace Ykr::Ri {

BrepModelConnector::BrepModelConnector(const BrepModel& model) noexcept : Connector(model) {}

YkrStatus BrepModelConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        // A tessellation that fails returns before the topology is reached, and a failure of
        // either skips Leave. A nonzero status from Enter skips both children, but Leave is still
        // called and gives the result.
        if (Detail::HasFlag(options, TraverseTessellation)) {
            if (const YkrStatus status = Detail::WalkTessellation<Tess::Tess3D, Tess::Tess3DConnector>(
                    GetEntity().GetId(), visitor, options))
                return status;
        }
        if (Detail::HasFlag(options, TraverseBrepTopology)) {
            Topo::BrepDataConnector topology(GetEntity().GetBrepData());
            if (const YkrStatus status = topology.Traverse(visitor, options))
                return status;
        }
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Ri
