/*
 * Gathers the settings for displaying a scene: a camera held by handle, arrays of lights and
 * clipping planes, a rotation centre and style indexes. Handles, arrays and the centre are shown
 * through wrappers cached on the entity, while flags and single indexes are read straight from the
 * structure. SetCamera() stores a handle, whereas the array setters copy elements deeply.
 */
#include <Ykr/Graph/SceneDisplayParameters.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(SceneDisplayParameters)

signed char SceneDisplayParameters::GetIsActive() const { return d->IsActive; }
void SceneDisplayParameters::SetIsActive(signed char active) { d->IsActive = ToFlag(active); }

const Camera& SceneDisplayParameters::GetCamera() const { return CachedEntity<Camera>(d, d->Camera); }
Camera& SceneDisplayParameters::GetCamera() { return CachedEntity<Camera>(d, d->Camera); }
// The field refers to the camera entity by its handle, so the data of the camera is not copied
// into this structure.
void SceneDisplayParameters::SetCamera(const Camera& camera) { StoreHandle(d, d->Camera, camera); }

const LightArray& SceneDisplayParameters::GetLights() const { return CachedArray<LightArray>(d, d->Lights); }
LightArray& SceneDisplayParameters::GetLights() { return CachedArray<LightArray>(d, d->Lights); }
// Replaces the whole list; to change a single light, go through the mutable GetLights() instead.
void SceneDisplayParameters::SetLights(const LightArray& lights) { StoreArray(d, d->Lights, lights); }

const Surf::PlaneArray& SceneDisplayParameters::GetClippingPlanes() const {
    return CachedArray<Surf::PlaneArray>(d, d->ClippingPlanes);
}
Surf::PlaneArray& SceneDisplayParameters::GetClippingPlanes() {
    return CachedArray<Surf::PlaneArray>(d, d->ClippingPlanes);
}
void SceneDisplayParameters::SetClippingPlanes(const Surf::PlaneArray& planes) {
    StoreArray(d, d->ClippingPlanes, planes);
}

signed char SceneDisplayParameters::GetHasRotationCenter() const { return d->HasRotationCenter; }
// SetRotationCenter() leaves this flag alone, and clearing the flag leaves the stored centre in
// place, so a caller who changes one must see to the other.
void SceneDisplayParameters::SetHasRotationCenter(signed char hasCenter) { d->HasRotationCenter = ToFlag(hasCenter); }

const Vector3d& SceneDisplayParameters::GetRotationCenter() const {
    return CachedRecord<Vector3d>(d, d->RotationCenter);
}
Vector3d& SceneDisplayParameters::GetRotationCenter() { return CachedRecord<Vector3d>(d, d->RotationCenter); }
void SceneDisplayParameters::SetRotationCenter(const Vector3d& center) { StoreRecord(d, d->RotationCenter, center); }

unsigned int SceneDisplayParameters::GetBackgroundStyleIndex() const { return d->BackgroundStyleIndex; }
// The index is stored without a lookup, so one that matches no style goes unnoticed here.
void SceneDisplayParameters::SetBackgroundStyleIndex(unsigned int index) { d->BackgroundStyleIndex = index; }

unsigned int SceneDisplayParameters::GetDefaultStyleIndex() const { return d->DefaultStyleIndex; }
void SceneDisplayParameters::SetDefaultStyleIndex(unsigned int index) { d->DefaultStyleIndex = index; }

// Despite the name, this yields the array of indexes itself, from the field DefaultPerTypeIndex;
// the number of elements is the size() of the result.
const UnsignedLongArray& SceneDisplayParameters::GetDefaultPerTypeIndexSize() const {
    return CachedArray<UnsignedLongArray>(d, d->DefaultPerTypeIndex);
}
UnsignedLongArray& SceneDisplayParameters::GetDefaultPerTypeIndexSize() {
    return CachedArray<UnsignedLongArray>(d, d->DefaultPerTypeIndex);
}

const EntityTypeArray& SceneDisplayParameters::GetTypesOfDefaultStyleIndexes() const {
    return CachedArray<EntityTypeArray>(d, d->TypesOfDefaultStyleIndexes);
}
// The elements are entity types, not numbers of styles, and they are edited through this
// reference.
EntityTypeArray& SceneDisplayParameters::GetTypesOfDefaultStyleIndexes() {
    return CachedArray<EntityTypeArray>(d, d->TypesOfDefaultStyleIndexes);
}

} // namespace Ykr::Graph
