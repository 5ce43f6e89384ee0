#pragma once

#include <Ykr/BoundingBox.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/Model.h>
#include <Ykr/FRM/FeatureTree.h>
#include <Ykr/Mkp/AnnotationEntity.h>
#include <Ykr/Mkp/View.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr::Asm {

/// The content that a product occurrence shows: representation items, annotations and markup views. Commit() creates
/// it without a handle, and changes it with one.
class YKR_API PartDefinition final : public AbstractEntity {
    YKR_ENTITY(PartDefinition)

public:
    const BoundingBox& GetBoundingBox() const;
    BoundingBox& GetBoundingBox();
    void SetBoundingBox(const BoundingBox& box);

    const Ri::RepresentationItemArray& GetRepItems() const;
    Ri::RepresentationItemArray& GetRepItems();
    void SetRepItems(const Ri::RepresentationItemArray& items);

    const Mkp::AnnotationEntityArray& GetAnnotations() const;
    Mkp::AnnotationEntityArray& GetAnnotations();
    void SetAnnotations(const Mkp::AnnotationEntityArray& annotations);

    const Mkp::ViewArray& GetViews() const;
    Mkp::ViewArray& GetViews();
    void SetViews(const Mkp::ViewArray& views);

    const Drawing::ModelArray& GetDrawingModels() const;
    Drawing::ModelArray& GetDrawingModels();
    void SetDrawingModels(const Drawing::ModelArray& models);

    YkrBool GetInactivateAnnotations() const;
    void SetInactivateAnnotations(signed char inactive);

    /// Adds a view to the SDK's entity at once. On success the part is fetched again, and loses uncommitted changes.
    YkrStatus AddView(const Mkp::View& view);

    /// Empty if the SDK fails. The list goes back to the SDK when the array is destroyed.
    FRM::FeatureTreeArray FeatureTreesGet() const;

    /// The references of the part's drawings. On failure `list` stays as it was.
    YkrStatus GetReferencesList(UTF8StringArray& list);

    /// Does not change what GetBoundingBox() gives.
    YkrStatus ComputeBoundingBox(BoundingBox& box) const;
};

} // namespace Ykr::Asm
