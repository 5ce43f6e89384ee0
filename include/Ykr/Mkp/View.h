#pragma once

#include <Ykr/Asm/Filter.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/SceneDisplayParameters.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Mkp/AnnotationEntity.h>
#include <Ykr/Surf/Plane.h>

namespace Ykr::Mkp {

/// A presentation of a part or an assembly: the annotations that it shows, their plane and the scene. Commit() creates
/// it, and is refused once there is a handle.
class YKR_API View final : public AbstractEntity {
    YKR_ENTITY(View)

public:
    const AnnotationEntityArray& GetAnnotations() const;
    AnnotationEntityArray& GetAnnotations();
    void SetAnnotations(const AnnotationEntityArray& annotations);

    const Surf::Plane& GetSurfPlane() const;
    Surf::Plane& GetSurfPlane();
    void SetSurfPlane(const Surf::Plane& surfPlane);

    const Graph::SceneDisplayParameters& GetDisplayParameters() const;
    Graph::SceneDisplayParameters& GetDisplayParameters();
    void SetDisplayParameters(const Graph::SceneDisplayParameters& displayParameters);

    YkrBool GetIsAnnotationView() const;
    void SetIsAnnotationView(signed char isAnnotationView);

    YkrBool GetIsDefaultView() const;
    void SetIsDefaultView(signed char isDefaultView);

    const Misc::Markup::LinkedItemArray& GetLinkedItems() const;
    Misc::Markup::LinkedItemArray& GetLinkedItems();
    void SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems);

    const Asm::FilterArray& GetDisplayFilters() const;
    Asm::FilterArray& GetDisplayFilters();
    void SetDisplayFilters(const Asm::FilterArray& filters);

    /// @name Flags
    /// Each call asks the SDK, and answers false if that fails.
    /// @{
    bool IsCameraSet() const;
    bool IsPMIFilteringSet() const;
    bool IsGeomFilteringSet() const;
    bool IsCrossSectionSet() const;
    bool IsExplosionSet() const;
    bool IsCombineState() const;
    /// @}
};

} // namespace Ykr::Mkp
