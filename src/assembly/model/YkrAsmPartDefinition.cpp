/*
 * Gives access to the content of a part: its box, representation items, annotations, views and
 * drawing models. The getters return objects cached in `d`, and the setters store through the same
 * fields. AddView instead changes the part inside the SDK and drops the cached views, while the
 * remaining methods query the SDK by handle and copy or take over what it returns.
 */
#include <Ykr/Asm/PartDefinition.h>

#include <Ykr/Sdk/EntryPoints/Drawing.h>

#include "assembly/model/Shared.h"

#include <algorithm>

namespace Ykr::Asm {
namespace {

/// A list of texts that the SDK left for the system's `free`. A null list holds none.
struct SystemTexts {
    // A null list with a size of 4 gets a count of 0, so the destructor's loop has nothing to walk
    // through.
    SystemTexts(char** list, std::uint32_t size) : texts(list), count(list ? size : 0) {}
    // Frees the single texts while the list that holds them still exists; the members are
    // destroyed only after this body.
    ~SystemTexts() { std::for_each(texts.get(), texts.get() + count, SystemFree()); }

    SystemBuffer<char*> texts;
    std::uint32_t count;
};

// Hands a list of trees back: the null part turns the query into a release.
void ReleaseFeatureTrees(std::uint32_t* count, YkrHandle** trees) {
    Call(YkrAsmPartDefinitionFeatureTreesGet, nullptr, count, trees);
}

} // namespace

YKR_DEFINE_ENTITY(PartDefinition)

const BoundingBox& PartDefinition::GetBoundingBox() const { return CachedRecord<BoundingBox>(d, d->BoundingBox); }
// Uses the same cached field as the const getter, so both lead to the same box.
BoundingBox& PartDefinition::GetBoundingBox() { return CachedRecord<BoundingBox>(d, d->BoundingBox); }
void PartDefinition::SetBoundingBox(const BoundingBox& box) { StoreRecord(d, d->BoundingBox, box); }

const Ri::RepresentationItemArray& PartDefinition::GetRepItems() const {
    return CachedArray<Ri::RepresentationItemArray>(d, d->RepItems);
}
Ri::RepresentationItemArray& PartDefinition::GetRepItems() {
    return CachedArray<Ri::RepresentationItemArray>(d, d->RepItems);
}
void PartDefinition::SetRepItems(const Ri::RepresentationItemArray& items) { StoreArray(d, d->RepItems, items); }

const Mkp::AnnotationEntityArray& PartDefinition::GetAnnotations() const {
    return CachedArray<Mkp::AnnotationEntityArray>(d, d->Annotations);
}
Mkp::AnnotationEntityArray& PartDefinition::GetAnnotations() {
    return CachedArray<Mkp::AnnotationEntityArray>(d, d->Annotations);
}
void PartDefinition::SetAnnotations(const Mkp::AnnotationEntityArray& annotations) {
    StoreArray(d, d->Annotations, annotations);
}

const Mkp::ViewArray& PartDefinition::GetViews() const { return CachedArray<Mkp::ViewArray>(d, d->Views); }
Mkp::ViewArray& PartDefinition::GetViews() { return CachedArray<Mkp::ViewArray>(d, d->Views); }
void PartDefinition::SetViews(const Mkp::ViewArray& views) { StoreArray(d, d->Views, views); }

const Drawing::ModelArray& PartDefinition::GetDrawingModels() const {
    return CachedArray<Drawing::ModelArray>(d, d->DrawingModels);
}
Drawing::ModelArray& PartDefinition::GetDrawingModels() {
    return CachedArray<Drawing::ModelArray>(d, d->DrawingModels);
}
void PartDefinition::SetDrawingModels(const Drawing::ModelArray& models) { StoreArray(d, d->DrawingModels, models); }

YkrBool PartDefinition::GetInactivateAnnotations() const { return d->InactivateAnnotations; }
// The value passes through ToFlag, so what is stored need not be the number given.
void PartDefinition::SetInactivateAnnotations(signed char inactive) { d->InactivateAnnotations = ToFlag(inactive); }

YkrStatus PartDefinition::AddView(const Mkp::View& view) {
    const YkrHandle handle = view.GetId(); // Before the drop: the argument may be one of the cached views.
    // The view is added inside the SDK, behind the back of the cached array. Without the drop,
    // GetViews could go on returning the list from before the call.
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->Views); },
        [&] { return Call(YkrAsmPartDefinitionAddView, GetId(), handle); });
}

// Returns the list alone. The status of the query is not passed on, so callers cannot tell a
// failure from a part without trees.
FRM::FeatureTreeArray PartDefinition::FeatureTreesGet() const {
    FRM::FeatureTreeArray trees;
    ReceiveList<ReleaseFeatureTrees>(trees, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrAsmPartDefinitionFeatureTreesGet, GetId(), count, handles);
    });
    return trees;
}

YkrStatus PartDefinition::GetReferencesList(UTF8StringArray& list) {
    // Zero and null leave `owned` with nothing to free if the call writes neither.
    std::uint32_t count = 0;
    char** texts = nullptr;
    const YkrStatus status = Call(YkrDrawingGetReferencesList, GetId(), &count, &texts);
    const SystemTexts owned(texts, texts ? count : 0); // Also what comes with a failure, which leaves the list alone.
    // The texts are copied while `owned` still holds them; they are freed on return.
    if (status == YkrStatusSuccess)
        CopyTexts(list, texts, count);
    return status;
}

YkrStatus PartDefinition::ComputeBoundingBox(BoundingBox& box) const {
    // Makes the same SDK call as ModelFile::ComputeBoundingBox, with the handle of the part.
    return Call(YkrMiscComputeBoundingBox, GetId(), nullptr, DataOf(box));
}

} // namespace Ykr::Asm
