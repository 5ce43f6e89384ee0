#include <Ykr/Mkp/View.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {
namespace {

/// No flag is set if the SDK fails.
YkrMkpViewFlagsData FlagsOf(const View& view) {
    YkrMkpViewFlagsData flags;
    return Call(YkrMkpViewGetFlags, view.GetId(), &flags) == YkrStatusSuccess ? flags : YkrMkpViewFlagsData{};
}

} // namespace

YKR_DEFINE_ENTITY(View)

const AnnotationEntityArray& View::GetAnnotations() const {
    return CachedArray<AnnotationEntityArray>(d, d->Annotations);
}
AnnotationEntityArray& View::GetAnnotations() { return CachedArray<AnnotationEntityArray>(d, d->Annotations); }
void View::SetAnnotations(const AnnotationEntityArray& annotations) { StoreArray(d, d->Annotations, annotations); }

const Surf::Plane& View::GetSurfPlane() const { return CachedEntity<Surf::Plane>(d, d->SurfPlane); }
Surf::Plane& View::GetSurfPlane() { return CachedEntity<Surf::Plane>(d, d->SurfPlane); }
void View::SetSurfPlane(const Surf::Plane& surfPlane) { StoreHandle(d, d->SurfPlane, surfPlane); }

const Graph::SceneDisplayParameters& View::GetDisplayParameters() const {
    return CachedEntity<Graph::SceneDisplayParameters>(d, d->DisplayParameters);
}
Graph::SceneDisplayParameters& View::GetDisplayParameters() {
    return CachedEntity<Graph::SceneDisplayParameters>(d, d->DisplayParameters);
}
void View::SetDisplayParameters(const Graph::SceneDisplayParameters& displayParameters) {
    StoreHandle(d, d->DisplayParameters, displayParameters);
}

YkrBool View::GetIsAnnotationView() const { return d->IsAnnotationView; }
void View::SetIsAnnotationView(signed char isAnnotationView) { d->IsAnnotationView = ToFlag(isAnnotationView); }

YkrBool View::GetIsDefaultView() const { return d->IsDefaultView; }
void View::SetIsDefaultView(signed char isDefaultView) { d->IsDefaultView = ToFlag(isDefaultView); }

const Misc::Markup::LinkedItemArray& View::GetLinkedItems() const {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
Misc::Markup::LinkedItemArray& View::GetLinkedItems() {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
void View::SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems) {
    StoreArray(d, d->LinkedItems, linkedItems);
}

const Asm::FilterArray& View::GetDisplayFilters() const { return CachedArray<Asm::FilterArray>(d, d->DisplayFilters); }
Asm::FilterArray& View::GetDisplayFilters() { return CachedArray<Asm::FilterArray>(d, d->DisplayFilters); }
void View::SetDisplayFilters(const Asm::FilterArray& filters) { StoreArray(d, d->DisplayFilters, filters); }

bool View::IsCameraSet() const { return FlagsOf(*this).IsCameraSet != 0; }
bool View::IsPMIFilteringSet() const { return FlagsOf(*this).IsPMIFilteringSet != 0; }
bool View::IsGeomFilteringSet() const { return FlagsOf(*this).IsGeomFilteringSet != 0; }
bool View::IsCrossSectionSet() const { return FlagsOf(*this).IsCrossSectionSet != 0; }
bool View::IsExplosionSet() const { return FlagsOf(*this).IsExplosionSet != 0; }
bool View::IsCombineState() const { return FlagsOf(*this).IsCombineState != 0; }

} // namespace Ykr::Mkp
