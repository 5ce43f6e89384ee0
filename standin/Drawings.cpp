// Drawings and feature trees.

#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeDrawings() {
    Serve(YkrDrawingBlockBasicGet, YkrDrawingBlockBasicCreate);
    Serve(YkrDrawingBlockOperatorGet, YkrDrawingBlockOperatorCreate);
    Serve(YkrDrawingClipFrameGet, YkrDrawingClipFrameCreate);
    Serve(YkrDrawingCurveGet, YkrDrawingCurveCreate);
    Serve(YkrDrawingFilledAreaGet, YkrDrawingFilledAreaCreate);
    Serve(YkrDrawingModelGet, YkrDrawingModelCreate);
    Serve(YkrDrawingPictureGet, YkrDrawingPictureCreate);
    Serve(YkrDrawingSheetGet, YkrDrawingSheetCreate);
    Serve(YkrDrawingSheetFormatGet, YkrDrawingSheetFormatCreate);
    Serve(YkrDrawingVerticesGet, YkrDrawingVerticesCreate);
    Serve(YkrDrawingViewGet, YkrDrawingViewCreate);

    Serve(YkrFRMFeatureGet, YkrFRMFeatureLinkedItemGet, YkrFRMFeatureTreeGet, YkrFRMParameterGet);
    Serve(YkrFRMDoubleDataGet, YkrFRMIntegerDataGet, YkrFRMStringDataGet, YkrFRMFeatureGeomEntitiesExtract);
}

} // namespace StandIn
