#include <Ykr/Misc/ReferenceOnTess.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(ReferenceOnTess)

YkrEEntityType ReferenceOnTess::GetTopoItemType() const { return d->TopoItemType; }
void ReferenceOnTess::SetTopoItemType(YkrEEntityType type) { d->TopoItemType = type; }

const UnsignedLongArray& ReferenceOnTess::GetAdditionalIndexes() const {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}
UnsignedLongArray& ReferenceOnTess::GetAdditionalIndexes() {
    return CachedArray<UnsignedLongArray>(d, d->AdditionalIndexes);
}

} // namespace Ykr::Misc
