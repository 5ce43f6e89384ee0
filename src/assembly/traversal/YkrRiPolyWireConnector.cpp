#include <Ykr/Ri/PolyWireConnector.h>
#include <Ykr/Tess/Tess3DWireConnector.h>

#include "assembly/traversal/Tessellations.h"

namespace Ykr::Ri {

PolyWireConnector::PolyWireConnector(const PolyWire& wire) noexcept : Connector(wire) {}

YkrStatus PolyWireConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    return Detail::WalkItemWithTessellation<Tess::Tess3DWire, Tess::Tess3DWireConnector>(*this, visitor, options);
}

} // namespace Ykr::Ri
