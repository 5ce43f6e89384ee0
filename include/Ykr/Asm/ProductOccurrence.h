#pragma once

#include <Ykr/Asm/Filter.h>
#include <Ykr/Asm/Layer.h>
#include <Ykr/Asm/PartDefinition.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>
#include <Ykr/FRM/FeatureTree.h>
#include <Ykr/Graph/Camera.h>
#include <Ykr/Graph/SceneDisplayParameters.h>
#include <Ykr/MaterialAndVisualisationInfos.h>
#include <Ykr/Misc/EntityReference.h>
#include <Ykr/Misc/Transformation.h>
#include <Ykr/Mkp/AnnotationEntity.h>
#include <Ykr/Mkp/View.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// A node of the product structure: a placed instance of a part or of a sub-assembly. Commit() creates it without a
/// handle, and changes it with one.
class YKR_API ProductOccurrence final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrence)

public:
    /// With `deep` 0, a plain copy. Otherwise the copy has no handle and holds what the SDK has for that of `other`, so
    /// that Commit() creates a new entity, which refers to the same entities as the old one.
    ProductOccurrence(const ProductOccurrence& other, signed char deep);

    /// Follows the handle of this occurrence, and keeps the last one when the occurrence is gone.
    operator Entity() const;

    /// The children.
    const ProductOccurrenceArray& GetPOccurrences() const;
    ProductOccurrenceArray& GetPOccurrences();
    void SetPOccurrences(const ProductOccurrenceArray& children);

    const PartDefinition& GetPart() const;
    PartDefinition& GetPart();
    void SetPart(const PartDefinition& part);

    /// The occurrence that this one instantiates.
    const ProductOccurrence& GetPrototype() const;
    ProductOccurrence& GetPrototype();
    void SetPrototype(const ProductOccurrence& prototype);

    /// The occurrence that holds what was brought in from another file.
    const ProductOccurrence& GetExternalData() const;
    ProductOccurrence& GetExternalData();
    void SetExternalData(const ProductOccurrence& externalData);

    unsigned char GetBehaviour() const;
    void SetBehaviour(unsigned char behaviour);

    const Misc::Transformation& GetLocation() const;
    Misc::Transformation& GetLocation();
    void SetLocation(const Misc::Transformation& location);

    const Misc::EntityReferenceArray& GetEntityReferences() const;
    Misc::EntityReferenceArray& GetEntityReferences();
    void SetEntityReferences(const Misc::EntityReferenceArray& references);

    const Mkp::AnnotationEntityArray& GetAnnotations() const;
    Mkp::AnnotationEntityArray& GetAnnotations();
    void SetAnnotations(const Mkp::AnnotationEntityArray& annotations);

    const Mkp::ViewArray& GetViews() const;
    Mkp::ViewArray& GetViews();
    void SetViews(const Mkp::ViewArray& views);

    const Filter& GetEntityFilter() const;
    Filter& GetEntityFilter();
    void SetEntityFilter(const Filter& filter);

    const FilterArray& GetDisplayFilters() const;
    FilterArray& GetDisplayFilters();
    void SetDisplayFilters(const FilterArray& filters);

    const Graph::SceneDisplayParametersArray& GetSceneParameters() const;
    Graph::SceneDisplayParametersArray& GetSceneParameters();
    void SetSceneParameters(const Graph::SceneDisplayParametersArray& parameters);

    YkrEProductLoadStatus GetProductLoadStatus() const;
    void SetProductLoadStatus(YkrEProductLoadStatus status);

    unsigned int GetProductFlags() const;
    void SetProductFlags(unsigned int flags);

    YkrBool GetUnitFromCAD() const;
    void SetUnitFromCAD(signed char fromCAD);

    double GetUnit() const;
    void SetUnit(double unit);

    double GetDensityVolumeUnit() const;
    void SetDensityVolumeUnit(double unit);

    double GetDensityMassUnit() const;
    void SetDensityMassUnit(double unit);

    YkrEModellerType GetModellerType() const;
    void SetModellerType(YkrEModellerType type);

    YkrBool GetInactivateAnnotations() const;
    void SetInactivateAnnotations(signed char inactive);

    const MaterialAndVisualisationInfosArray& GetMaterialAndVisualisationSetup() const;
    MaterialAndVisualisationInfosArray& GetMaterialAndVisualisationSetup();
    void SetMaterialAndVisualisationSetup(const MaterialAndVisualisationInfosArray& setup);

    const Graph::CameraArray& GetCamera() const;
    Graph::CameraArray& GetCamera();
    void SetCamera(const Graph::CameraArray& cameras);

    /// Any number of trees, despite the name.
    const FRM::FeatureTreeArray& GetFeatureTree() const;
    FRM::FeatureTreeArray& GetFeatureTree();
    void SetFeatureTree(const FRM::FeatureTreeArray& trees);

    /// @name Changes that reach the SDK's entity at once
    /// On success the occurrence is fetched again, and loses uncommitted changes.
    /// @{
    YkrStatus SetProductPrototype(const ProductOccurrence& prototype);
    YkrStatus AddView(Mkp::View& view);
    /// @}

    /// Lets the SDK duplicate the occurrence. `copy` is replaced whatever the status.
    YkrStatus DeepCopy(ProductOccurrence& copy) const;
    /// Does not fetch: GetProductLoadStatus() still shows the state before.
    YkrStatus Unload();

    YkrStatus ComputeBoundingBox(BoundingBox& box) const;
    /// Empty if the SDK fails.
    LayerArray GetLayerList() const;

    /// @name Texts that the SDK keeps for an occurrence
    /// `text` is replaced whatever the status.
    /// @{
    YkrStatus GetFilePathName(UTF8String& text) const;
    YkrStatus GetIdentifier(UTF8String& text) const;
    YkrStatus GetOriginalFilePathName(UTF8String& text) const;
    /// @}

    /// @name The same queries for their status alone
    /// They deliver no text, and neither write to `text` nor free it.
    /// @{
    YkrStatus GetFilePathName(char* text) const;
    YkrStatus GetIdentifier(char* text) const;
    YkrStatus GetOriginalFilePathName(char* text) const;
    /// @}
};

} // namespace Ykr::Asm
