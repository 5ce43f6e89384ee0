/*
 * Exposes an entity type, an array of indexes and two handle fields, the model and the target
 * occurrence. Getters wrap a handle on first use and keep the wrapper; setters store the new
 * handle and drop the old wrapper.
 */
#include <Ykr/Misc/ReferenceOnTess.h>

#include <Ykr/Asm/ProductOccurrence.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(ReferenceOnTess)

YkrEEntityType ReferenceOnTess::GetTopoItemType() const { return d->TopoItemType; }
void ReferenceOnTess::SetTopoItemType(YkrEEntityType type) { d->TopoItemType = type; }

const Ri::PolyBrepModel& ReferenceOnTess::GetPolyBrepModel() const {
    return CachedEntity<Ri::PolyBrepModel>(d, d->PolyBrepModel);
}
// Assigning to the returned wrapper leaves the field as it was; SetPolyBrepModel() is what points
// it at another model.
Ri::PolyBrepModel& ReferenceOnTess::GetPolyBrepModel() { return CachedEntity<Ri::PolyBrepModel>(d, d->PolyBrepModel); }
void ReferenceOnTess::SetPolyBrepModel(const Ri::PolyBrepModel& model) { StoreHandle(d, d->PolyBrepModel, model); }

const UnsignedLongArray& ReferenceOnTess::GetAdditionalIndexes() const {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}
// The reference is to the cached array itself, so the indexes are changed through it rather than
// by a setter.
UnsignedLongArray& ReferenceOnTess::GetAdditionalIndexes() {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}

const Asm::ProductOccurrence& ReferenceOnTess::GetTargetProductOccurrence() const {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
Asm::ProductOccurrence& ReferenceOnTess::GetTargetProductOccurrence() {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
void ReferenceOnTess::SetTargetProductOccurrence(const Asm::ProductOccurrence& target) {
    StoreHandle(d, d->TargetProductOccurrence, target);
}

} // namespace Ykr::Misc
