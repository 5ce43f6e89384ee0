#include <Ykr/Ri/RepresentationItemConnector.h>
#include <Ykr/Ri/SetConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Ri {

SetConnector::SetConnector(const Set& set) noexcept : Connector(set) {}

YkrStatus SetConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    const Detail::PathStep step(*visitor, GetEntity().GetId());
    if (!step)
        return YkrStatusSuccess;
    if (visitor->Enter(*this, options) == YkrStatusSuccess)
        Detail::WalkEach<RepresentationItemConnector>(GetEntity().GetRepItems(), visitor, options, Detail::NoFailure);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Ri
