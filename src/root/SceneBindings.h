#pragma once

#include <Ykr/Sdk/EntryPoints/Graph.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>

#include "root/Bindings.h"
#include "root/GraphBindings.h"

namespace Ykr::Detail {

template <> struct Binding<Misc::MaterialIsotropic> : Value<YkrMiscMaterialIsotropicData> {};
template <> struct Binding<Misc::MaterialOrthotropic2D> : Value<YkrMiscMaterialOrthotropic2DData> {};
template <> struct Binding<Misc::MaterialOrthotropic3D> : Value<YkrMiscMaterialOrthotropic3DData> {};
template <> struct Binding<Misc::MaterialAnisotropic> : Value<YkrMiscMaterialAnisotropicData> {};
template <> struct Binding<Misc::MaterialFiber> : Value<YkrMiscMaterialFiberData> {};
template <> struct Binding<Misc::MaterialHoneyComb> : Value<YkrMiscMaterialHoneyCombData> {};
template <> struct Binding<Misc::MaterialProperties> : Value<YkrMiscMaterialPropertiesData> {};
template <> struct Binding<Misc::PhysicMaterial> : Value<YkrMiscPhysicMaterialData> {};

template <> struct Binding<MaterialAndVisualisationInfos> : Value<YkrMaterialAndVisualisationInfos> {};
template <> struct Binding<ViewMaterialAndVisualisationInfos> : Value<YkrViewMaterialAndVisualisationInfos> {};

template <>
struct Binding<Misc::EntityReference> : Editable<YkrMiscEntityReferenceData, YkrMiscEntityReferenceGet,
                                                 YkrMiscEntityReferenceCreate, YkrMiscEntityReferenceSet> {};
template <>
struct Binding<Misc::ReferenceOnCsysItem>
    : Creatable<YkrMiscReferenceOnCsysItemData, YkrMiscReferenceOnCsysItemGet, YkrMiscReferenceOnCsysItemCreate> {};
template <> struct Binding<Misc::ReferenceOnTess> : ReadOnly<YkrMiscReferenceOnTessData, YkrMiscReferenceOnTessGet> {};
template <>
struct Binding<Misc::ReferenceOnTopology>
    : Creatable<YkrMiscReferenceOnTopologyData, YkrMiscReferenceOnTopologyGet, YkrMiscReferenceOnTopologyCreate> {};
template <> struct Binding<Misc::PKMapper> : HandleOnly {};

template <> struct Binding<Graph::Light> : HandleOnly {};
template <>
struct Binding<Graph::AmbientLight>
    : Creatable<YkrGraphAmbientLightData, YkrGraphAmbientLightGet, YkrGraphAmbientLightCreate> {};
template <>
struct Binding<Graph::DirectionalLight>
    : Creatable<YkrGraphDirectionalLightData, YkrGraphDirectionalLightGet, YkrGraphDirectionalLightCreate> {};
template <>
struct Binding<Graph::PointLight> : Creatable<YkrGraphPointLightData, YkrGraphPointLightGet, YkrGraphPointLightCreate> {
};
template <>
struct Binding<Graph::SpotLight> : Creatable<YkrGraphSpotLightData, YkrGraphSpotLightGet, YkrGraphSpotLightCreate> {};
template <> struct Binding<Graph::Camera> : Creatable<YkrGraphCameraData, YkrGraphCameraGet, YkrGraphCameraCreate> {};
template <>
struct Binding<Graph::SceneDisplayParameters>
    : Creatable<YkrGraphSceneDisplayParametersData, YkrGraphSceneDisplayParametersGet,
                YkrGraphSceneDisplayParametersCreate> {};
template <>
struct Binding<Misc::CascadedAttributes> : ReadOnly<YkrMiscCascadedAttributesData, YkrMiscCascadedAttributesGet> {};

} // namespace Ykr::Detail
