// Drawings and feature trees.

#include "Features.h"
#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

// The texts of a feature stay the stand-in's.

YkrStatus GetFeatureTypeName(YkrHandle feature, char** text) {
    const FeatureLabels* const labels = Find<FeatureLabels>(feature);
    if (!labels)
        return kWrongType;
    *text = labels->TypeName;
    return YkrStatusSuccess;
}

YkrStatus GetFeatureEnum(YkrHandle feature, std::int32_t* value, char** text) {
    const FeatureLabels* const labels = Find<FeatureLabels>(feature);
    if (!labels || !labels->EnumText)
        return kWrongType;
    *value = labels->EnumValue;
    *text = labels->EnumText;
    return YkrStatusSuccess;
}

YkrStatus GetFeatureTreesOfPart(YkrHandle part, std::uint32_t* count, YkrHandle** trees) {
    if (!part)
        return TakeBack(*count, trees);
    if (const YkrStatus status = CheckEntity(part))
        return status;
    std::vector<YkrHandle> found;
    if (const PartFeatureTrees* const stored = Find<PartFeatureTrees>(part))
        found.assign(stored->Trees, stored->Trees + stored->Count);
    LendList(found, count, trees);
    return YkrStatusSuccess;
}

/// A null tree takes a list back.
YkrStatus GetSpecificNodes(YkrHandle tree, EYkrFRMEnumValue_CadType cadType, std::uint32_t* count, YkrHandle** nodes) {
    if (!tree)
        return TakeBack(*count, nodes);
    if (const YkrStatus status = CheckEntity(tree))
        return status;
    const TreeSpecificNodes* const stored = Find<TreeSpecificNodes>(tree);
    if (!stored || stored->CadType != cadType)
        return kNotSupported;
    LendList(stored->Nodes, stored->Count, count, nodes);
    return YkrStatusSuccess;
}

} // namespace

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
    ServeGiving(YkrFRMDoubleDataGet, YkrFRMIntegerDataGet, YkrFRMStringDataGet, YkrFRMFeatureGeomEntitiesExtract);
    YkrFRMFeatureGetTypeAsString = GetFeatureTypeName;
    YkrFRMEnumDataGet = GetFeatureEnum;
    YkrAsmPartDefinitionFeatureTreesGet = GetFeatureTreesOfPart;
    YkrFRMGetSpecificNodes = GetSpecificNodes;
}

} // namespace StandIn
