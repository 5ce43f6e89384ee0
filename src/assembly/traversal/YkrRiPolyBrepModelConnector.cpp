/*
 * Walks a poly B-rep model through the shared item walk, so its 3D tessellation is reached even
 * without the TraverseTessellation flag that a B-rep model needs.
 */
#include <Ykr/Ri/PolyBrepModelConnector.h>
#include <Ykr/Tess/Tess3DConnector.h>

#include "assembly/traversal/Tessellations.h"

namespace Ykr::Ri {

PolyBrepModelConnector::PolyBrepModelConnector(const PolyBrepModel& model) noexcept : Connector(model) {}

YkrStatus PolyBrepModelConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    return Detail::WalkItemWithTessellation<Tess::Tess3D, Tess::Tess3DConnector>(*this, visitor, options);
}

} // namespace Ykr::Ri
