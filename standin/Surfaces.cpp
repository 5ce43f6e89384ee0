#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeSurfaces() {
    Serve(YkrSurfBlend01Get, YkrSurfBlend01Create);
    Serve(YkrSurfBlend02Get, YkrSurfBlend02Create);
    Serve(YkrSurfBlend03Get, YkrSurfBlend03Create);
    Serve(YkrSurfConeGet, YkrSurfConeCreate);
    Serve(YkrSurfCylinderGet, YkrSurfCylinderCreate);
    Serve(YkrSurfCylindricalGet, YkrSurfCylindricalCreate);
    Serve(YkrSurfExtrusionGet, YkrSurfExtrusionCreate);
    Serve(YkrSurfFromCurvesGet, YkrSurfFromCurvesCreate);
    Serve(YkrSurfOffsetGet, YkrSurfOffsetCreate);
    Serve(YkrSurfPipeGet, YkrSurfPipeCreate);
    Serve(YkrSurfPlaneGet, YkrSurfPlaneCreate);
    Serve(YkrSurfRevolutionGet, YkrSurfRevolutionCreate);
    Serve(YkrSurfRuledGet, YkrSurfRuledCreate);
    Serve(YkrSurfSphereGet, YkrSurfSphereCreate);
    Serve(YkrSurfTorusGet, YkrSurfTorusCreate);
    Serve(YkrSurfTransformGet, YkrSurfTransformCreate);
}

} // namespace StandIn
