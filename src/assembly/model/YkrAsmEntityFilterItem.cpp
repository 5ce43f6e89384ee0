/*
 * Holds a list of entity references and a flag for whether it includes or excludes them. Filter
 * contains one such item next to its layer item.
 */
#include <Ykr/Asm/EntityFilterItem.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_VALUE(EntityFilterItem)

YkrBool EntityFilterItem::GetIsInclusive() const { return d->IsInclusive; }
void EntityFilterItem::SetIsInclusive(signed char inclusive) { d->IsInclusive = ToFlag(inclusive); }

const Misc::EntityReferenceArray& EntityFilterItem::GetEntities() const {
    return CachedArray<Misc::EntityReferenceArray>(d, d->Entities);
}
Misc::EntityReferenceArray& EntityFilterItem::GetEntities() {
    return CachedArray<Misc::EntityReferenceArray>(d, d->Entities);
}
void EntityFilterItem::SetEntities(const Misc::EntityReferenceArray& entities) { StoreArray(d, d->Entities, entities); }

// Reads the count in the SDK structure, so no array wrapper has to be built to answer.
bool EntityFilterItem::IsEmpty() const { return d->EntityCount == 0; }

} // namespace Ykr::Asm
