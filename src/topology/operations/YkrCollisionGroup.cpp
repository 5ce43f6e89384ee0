/*
 * Implements a value that holds the list of placed representation items forming one side of a
 * collision test; CollisionParameter::Compute takes two such groups.
 */
#include <Ykr/CollisionGroup.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(CollisionGroup)

const TransfoRepresentationItemArray& CollisionGroup::GetRepresentationItems() const {
    return CachedArray<TransfoRepresentationItemArray>(d, d->RepresentationItems);
}
TransfoRepresentationItemArray& CollisionGroup::GetRepresentationItems() {
    return CachedArray<TransfoRepresentationItemArray>(d, d->RepresentationItems);
}
// Replaces the whole list through StoreArray; to change the items in place, use the non-const
// getter.
void CollisionGroup::SetRepresentationItems(const TransfoRepresentationItemArray& items) {
    StoreArray(d, d->RepresentationItems, items);
}

} // namespace Ykr
