#include <Ykr/Ri/Plane.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(Plane)

const Topo::BrepData& Plane::GetBrepData() const { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
Topo::BrepData& Plane::GetBrepData() { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
void Plane::SetBrepData(const Topo::BrepData& brepData) { StoreHandle(d, d->BrepData, brepData); }

YkrStatus Plane::Edit() {
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->BrepData); }, [&] { return Call(YkrRiPlaneEdit, DataOf(*this), GetId()); });
}

YkrStatus Plane::GetSupport(Misc::Markup::LinkedItem& support) {
    return ReceiveEntity(support, [&](YkrHandle* item) { return Call(YkrRiPlaneSupportGet, GetId(), item); });
}

} // namespace Ykr::Ri
