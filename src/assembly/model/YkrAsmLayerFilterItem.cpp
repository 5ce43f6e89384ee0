/*
 * Holds a list of layer indexes and a flag for whether it includes or excludes them; it is the
 * layer part of Filter.
 */
#include <Ykr/Asm/LayerFilterItem.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_VALUE(LayerFilterItem)

YkrBool LayerFilterItem::GetIsInclusive() const { return d->IsInclusive; }
void LayerFilterItem::SetIsInclusive(signed char inclusive) { d->IsInclusive = ToFlag(inclusive); }

const UnsignedLongArray& LayerFilterItem::GetLayerIndexes() const {
    return CachedArray<UnsignedLongArray>(d, d->LayerIndexes);
}
UnsignedLongArray& LayerFilterItem::GetLayerIndexes() { return CachedArray<UnsignedLongArray>(d, d->LayerIndexes); }

// Answers from the stored count without touching the cached array.
bool LayerFilterItem::IsEmpty() const { return d->LayerIndexCount == 0; }

} // namespace Ykr::Asm
