/*
 * Exposes an entity type, the handle of a BrepData and an array of indexes, all held in the
 * entity's structure. The type is stored as given and is not checked against the brep.
 */
#include <Ykr/Misc/ReferenceOnTopology.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(ReferenceOnTopology)

YkrEEntityType ReferenceOnTopology::GetTopoItemType() const { return d->TopoItemType; }
void ReferenceOnTopology::SetTopoItemType(YkrEEntityType type) { d->TopoItemType = type; }

const Topo::BrepData& ReferenceOnTopology::GetBrep() const { return CachedEntity<Topo::BrepData>(d, d->Brep); }
Topo::BrepData& ReferenceOnTopology::GetBrep() { return CachedEntity<Topo::BrepData>(d, d->Brep); }
// A wrapper taken from GetBrep() earlier does not follow the new handle; call the getter again
// after this.
void ReferenceOnTopology::SetBrep(const Topo::BrepData& brep) { StoreHandle(d, d->Brep, brep); }

const UnsignedLongArray& ReferenceOnTopology::GetAdditionalIndexes() const {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}
UnsignedLongArray& ReferenceOnTopology::GetAdditionalIndexes() {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}

} // namespace Ykr::Misc
