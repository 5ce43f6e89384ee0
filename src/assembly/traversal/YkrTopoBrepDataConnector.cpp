#include <Ykr/Topo/BrepDataConnector.h>
#include <Ykr/Topo/ConnexConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

BrepDataConnector::BrepDataConnector(const BrepData& brep) noexcept : Connector(brep) {}

YkrStatus BrepDataConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess)
        Detail::WalkEach<ConnexConnector>(GetEntity().GetConnexes(), visitor, options, Detail::NoFailure);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
