// Representation items and tessellations.

#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeItems() {
    YkrTessBaseGet = GetFacet<YkrTessBaseData>;
    YkrTessBaseSet = SetFacet<YkrTessBaseData>;
    YkrTessBaseSetNoHash = SetFacet<YkrTessBaseData>;
    Serve(YkrTess3DGet, YkrTess3DCreate, YkrTess3DWireGet, YkrTess3DWireCreate, YkrTessMarkupGet, YkrTessMarkupCreate);

    YkrRiRepresentationItemGet = GetFacet<YkrRiRepresentationItemData>;
    YkrRiRepresentationItemSet = SetFacet<YkrRiRepresentationItemData>;
    Serve(YkrRiBrepModelGet, YkrRiBrepModelCreate, YkrRiBrepModelEdit);
    Serve(YkrRiCoordinateSystemGet, YkrRiCoordinateSystemCreate, YkrRiCoordinateSystemEdit);
    Serve(YkrRiCurveGet, YkrRiCurveCreate, YkrRiCurveEdit);
    Serve(YkrRiDirectionGet, YkrRiDirectionCreate, YkrRiDirectionEdit);
    Serve(YkrRiPlaneGet, YkrRiPlaneCreate, YkrRiPlaneEdit);
    Serve(YkrRiPointSetGet, YkrRiPointSetCreate, YkrRiPointSetEdit);
    Serve(YkrRiPolyBrepModelGet, YkrRiPolyBrepModelCreate, YkrRiPolyBrepModelEdit);
    Serve(YkrRiSetGet, YkrRiSetCreate, YkrRiSetEdit);
}

} // namespace StandIn
