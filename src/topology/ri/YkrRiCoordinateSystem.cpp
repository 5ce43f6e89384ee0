#include <Ykr/Ri/CoordinateSystem.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(CoordinateSystem)

const Misc::Transformation& CoordinateSystem::GetTransformation() const {
    return CachedEntity<Misc::Transformation>(d, d->Transformation);
}
Misc::Transformation& CoordinateSystem::GetTransformation() {
    return CachedEntity<Misc::Transformation>(d, d->Transformation);
}
void CoordinateSystem::SetTransformation(const Misc::Transformation& transformation) {
    StoreHandle(d, d->Transformation, transformation);
}

YkrStatus CoordinateSystem::Edit() {
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->Transformation); },
        [&] { return Call(YkrRiCoordinateSystemEdit, DataOf(*this), GetId()); });
}

} // namespace Ykr::Ri
