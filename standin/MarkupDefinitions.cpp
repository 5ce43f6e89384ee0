#include "Modules.h"
#include "Store.h"

namespace StandIn {

void ServeMarkupDefinitions() {
    Serve(YkrMDPosition2DGet, YkrMDPosition3DGet, YkrMDPositionReferenceGet, YkrMDTextPositionGet,
          YkrMDTextPropertiesGet, YkrMDLeaderSymbolGet, YkrMDMarkupLeaderStubGet, YkrMDLeaderDefinitionGet,
          YkrMDDimensionSimpleToleranceFormatGet, YkrMDDimensionCombinedToleranceFormatGet,
          YkrMDDimensionValueFormatGet, YkrMDDimensionValueGet, YkrMDDimensionLineSymbolGet,
          YkrMDDimensionSecondPartGet, YkrMDDimensionForeshortenedGet, YkrMDDimensionLineGet, YkrMDDimensionFunnelGet,
          YkrMDDimensionExtremityGet, YkrMDDimensionExtentionLineGet, YkrMDToleranceSizeValueGet, YkrMDToleranceSizeGet,
          YkrMDFCValueGet, YkrMDFCProjectedZoneGet, YkrMDFCTolerancePerUnitGet, YkrMDFCFToleranceValueGet,
          YkrMDFCFRowDatumGet, YkrMDFCFIndicatorGet, YkrMDFCFDraftingRowGet, YkrMDFCFDrawingRowGet,
          YkrMDFeatureControlFrameGet);

    // Nothing is interpreted here: the semantic form of a frame or a row is the structure stored for it.
    Serve(YkrMDSemanticFeatureControlFrameGet, YkrMDFCFSemanticRowGet);
}

} // namespace StandIn
