// Lights, cameras, scenes, references and physical materials.

#include "Modules.h"
#include "Store.h"

namespace StandIn {
namespace {

// This create function gets no structure from its caller, only the place for the new handle, so
// the entity starts from a default-constructed one.
YkrStatus CreateCascadedAttributes(YkrHandle* created) {
    const YkrMiscCascadedAttributesData initial;
    return Create(&initial, created);
}

} // namespace

// Connects the entry points of this group to the store. An entry point passed with no partner has
// only its get function connected by that call.
void ServeScene() {
    Serve(YkrGraphAmbientLightGet, YkrGraphAmbientLightCreate);
    Serve(YkrGraphDirectionalLightGet, YkrGraphDirectionalLightCreate);
    Serve(YkrGraphPointLightGet, YkrGraphPointLightCreate);
    Serve(YkrGraphSpotLightGet, YkrGraphSpotLightCreate);
    Serve(YkrGraphCameraGet, YkrGraphCameraCreate);
    Serve(YkrGraphSceneDisplayParametersGet, YkrGraphSceneDisplayParametersCreate);
    Serve(YkrMiscEntityReferenceGet, YkrMiscEntityReferenceCreate, YkrMiscEntityReferenceSet);
    Serve(YkrMiscReferenceOnCsysItemGet, YkrMiscReferenceOnCsysItemCreate);
    Serve(YkrMiscReferenceOnTopologyGet, YkrMiscReferenceOnTopologyCreate);
    Serve(YkrMiscReferenceOnTessGet);
    Serve(YkrMiscCascadedAttributesGet);
    // Assigned directly, because its signature has no structure parameter, unlike the wrapped
    // Create.
    YkrMiscCascadedAttributesCreate = CreateCascadedAttributes;
    YkrMiscGetMaterialProperties = GiveFacet<YkrMiscMaterialPropertiesData>;
}

} // namespace StandIn
