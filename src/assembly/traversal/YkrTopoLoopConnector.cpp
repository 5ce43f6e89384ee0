#include <Ykr/Topo/CoEdgeConnector.h>
#include <Ykr/Topo/LoopConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

LoopConnector::LoopConnector(const Loop& loop) noexcept : Connector(loop) {}

YkrStatus LoopConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        // A stop asked for below goes no further up than here.
        if (Detail::WalkEach<CoEdgeConnector>(GetEntity().GetCoEdges(), visitor, options, Detail::AnyFailure))
            return YkrStatusSuccess;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
