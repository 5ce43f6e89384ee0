#include <Ykr/Topo/FaceConnector.h>
#include <Ykr/Topo/ShellConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

ShellConnector::ShellConnector(const Shell& shell) noexcept : Connector(shell) {}

YkrStatus ShellConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        if (const YkrStatus status =
                Detail::WalkEach<FaceConnector>(GetEntity().GetFaces(), visitor, options, Detail::AnyFailure))
            return status;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
