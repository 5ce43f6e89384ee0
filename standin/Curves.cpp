#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeCurves() {
    Serve(YkrCrvLineGet, YkrCrvLineCreate);
    Serve(YkrCrvCircleGet, YkrCrvCircleCreate);
    Serve(YkrCrvEllipseGet, YkrCrvEllipseCreate);
    Serve(YkrCrvHyperbolaGet, YkrCrvHyperbolaCreate);
    Serve(YkrCrvParabolaGet, YkrCrvParabolaCreate);
    Serve(YkrCrvPolyLineGet, YkrCrvPolyLineCreate);
    Serve(YkrCrvOffsetGet, YkrCrvOffsetCreate);
    Serve(YkrCrvTransformGet, YkrCrvTransformCreate);
    Serve(YkrCrvCompositeGet, YkrCrvCompositeCreate);
    Serve(YkrCrvEquationGet, YkrCrvEquationCreate);
    Serve(YkrCrvHelixGet, YkrCrvHelixCreate);
    Serve(YkrCrvIntersectionGet, YkrCrvIntersectionCreate);
    Serve(YkrCrvBlend02BoundaryGet, YkrCrvBlend02BoundaryCreate);
    Serve(YkrCrvOnSurfGet, YkrCrvOnSurfCreate);
}

} // namespace StandIn
