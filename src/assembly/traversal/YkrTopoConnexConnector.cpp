#include <Ykr/Topo/ConnexConnector.h>
#include <Ykr/Topo/ShellConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

ConnexConnector::ConnexConnector(const Connex& connex) noexcept : Connector(connex) {}

YkrStatus ConnexConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        if (const YkrStatus status =
                Detail::WalkEach<ShellConnector>(GetEntity().GetShells(), visitor, options, Detail::AnyFailure))
            return status;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
