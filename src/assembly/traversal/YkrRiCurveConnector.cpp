/*
 * Walks a curve through the shared item walk, with its wire tessellation as the only child and no
 * flag needed to reach it.
 */
#include <Ykr/Ri/CurveConnector.h>
#include <Ykr/Tess/Tess3DWireConnector.h>

#include "assembly/traversal/Tessellations.h"

namespace Ykr::Ri {

CurveConnector::CurveConnector(const Curve& curve) noexcept : Connector(curve) {}

YkrStatus CurveConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    return Detail::WalkItemWithTessellation<Tess::Tess3DWire, Tess::Tess3DWireConnector>(*this, visitor, options);
}

} // namespace Ykr::Ri
