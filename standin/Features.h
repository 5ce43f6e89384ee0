#pragma once

// What the stand-in keeps for feature trees where the SDK has no structure. Attach them as any other structure.

#include <Ykr/Sdk/Core.h>
#include <Ykr/Sdk/FRM.h>

namespace StandIn {

/// On a feature: the answers of YkrFRMFeatureGetTypeAsString and YkrFRMEnumDataGet.
struct FeatureLabels {
    char* TypeName{};
    std::int32_t EnumValue{};
    char* EnumText{};
};
template <class Visitor> void VisitBuffers(FeatureLabels& labels, Visitor& visit) {
    visit.Texts(labels.TypeName, labels.EnumText);
}

/// On a part definition: the answer of YkrAsmPartDefinitionFeatureTreesGet.
struct PartFeatureTrees {
    std::uint32_t Count{};
    YkrHandle* Trees{};
};
template <class Visitor> void VisitBuffers(PartFeatureTrees& part, Visitor& visit) {
    visit.Arrays(part.Count, part.Trees);
}

/// On a feature tree: the answer of YkrFRMGetSpecificNodes for one CAD type.
struct TreeSpecificNodes {
    EYkrFRMEnumValue_CadType CadType{};
    std::uint32_t Count{};
    YkrHandle* Nodes{};
};
template <class Visitor> void VisitBuffers(TreeSpecificNodes& tree, Visitor& visit) {
    visit.Arrays(tree.Count, tree.Nodes);
}

} // namespace StandIn
