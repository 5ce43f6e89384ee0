#include <Ykr/Ri/Curve.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(Curve)

const Topo::SingleWireBody& Curve::GetBody() const { return CachedEntity<Topo::SingleWireBody>(d, d->Body); }
Topo::SingleWireBody& Curve::GetBody() { return CachedEntity<Topo::SingleWireBody>(d, d->Body); }
void Curve::SetBody(const Topo::SingleWireBody& body) { StoreHandle(d, d->Body, body); }

YkrStatus Curve::Edit() {
    return ChangeInSdk(
        *this, [&] { DropCachedEntity(d, d->Body); }, [&] { return Call(YkrRiCurveEdit, DataOf(*this), GetId()); });
}

YkrStatus Curve::GetSupport(Misc::Markup::LinkedItem& support) {
    return ReceiveEntity(support, [&](YkrHandle* item) { return Call(YkrRiCurveSupportGet, GetId(), item); });
}

} // namespace Ykr::Ri
