#include <Ykr/Topo/FaceConnector.h>
#include <Ykr/Topo/LoopConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

FaceConnector::FaceConnector(const Face& face) noexcept : Connector(face) {}

YkrStatus FaceConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        // A stop asked for below goes no further up than here.
        if (Detail::WalkEach<LoopConnector>(GetEntity().GetLoops(), visitor, options, Detail::AnyFailure))
            return YkrStatusSuccess;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
