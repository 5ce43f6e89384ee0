/*
 * Combines an active flag with a layer filter and an entity filter in one SDK entity. Both parts
 * are nested records, reachable by reference for editing in place or replaceable as a whole.
 */
#include <Ykr/Asm/Filter.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(Filter)

YkrBool Filter::GetIsActive() const { return d->IsActive; }
void Filter::SetIsActive(signed char active) { d->IsActive = ToFlag(active); }

const LayerFilterItem& Filter::GetLayerFilter() const { return CachedRecord<LayerFilterItem>(d, d->LayerFilter); }
LayerFilterItem& Filter::GetLayerFilter() { return CachedRecord<LayerFilterItem>(d, d->LayerFilter); }
// StoreRecord takes d and the nested field; changing a single setting is simpler through the
// non-const getter.
void Filter::SetLayerFilter(const LayerFilterItem& filter) { StoreRecord(d, d->LayerFilter, filter); }

const EntityFilterItem& Filter::GetEntityFilter() const { return CachedRecord<EntityFilterItem>(d, d->EntityFilter); }
EntityFilterItem& Filter::GetEntityFilter() { return CachedRecord<EntityFilterItem>(d, d->EntityFilter); }
void Filter::SetEntityFilter(const EntityFilterItem& filter) { StoreRecord(d, d->EntityFilter, filter); }

} // namespace Ykr::Asm
