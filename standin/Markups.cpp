// Annotation trees, markups and their definitions.

#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeMarkups() {
    Serve(YkrMkpAnnotationItemGet, YkrMkpAnnotationItemCreate);
    Serve(YkrMkpAnnotationSetGet, YkrMkpAnnotationSetCreate);
    Serve(YkrMkpAnnotationReferenceGet, YkrMkpAnnotationReferenceCreate);
    Serve(YkrMkpMarkupGet, YkrMkpMarkupCreate);
    Serve(YkrMkpLeaderGet, YkrMkpLeaderCreate);
    Serve(YkrMkpViewGet, YkrMkpViewCreate);
    Serve(YkrMiscMarkupLinkedItemGet, YkrMiscMarkupLinkedItemCreate);

    Serve(YkrMarkupDefinitionGet, YkrMarkupTextGet, YkrMarkupRichTextGet, YkrMarkupBalloonGet, YkrMarkupCoordinateGet,
          YkrMarkupDatumGet, YkrMarkupGDTGet, YkrMarkupRoughnessGet, YkrMarkupDimensionGet, YkrMarkupLineWeldingGet,
          YkrMarkupSpotWeldingGet, YkrMarkupFastenerGet, YkrMarkupLocatorGet, YkrMarkupMeasurementPointGet);
}

} // namespace StandIn
