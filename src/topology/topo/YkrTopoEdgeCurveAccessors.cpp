#include <Ykr/Topo/EdgeCurveAccessors.h>

#include <Ykr/Topo/Edge.h>
#include <Ykr/Topo/WireEdge.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

template <class Derived> const Crv::Base& EdgeCurveAccessors<Derived>::GetCurve3d() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedEntity<Crv::Base>(d, d->Curve3d);
}

template <class Derived> Crv::Base& EdgeCurveAccessors<Derived>::GetCurve3d() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedEntity<Crv::Base>(d, d->Curve3d);
}

template <class Derived> void EdgeCurveAccessors<Derived>::SetCurve3d(const Crv::Base& curve) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreHandle(d, d->Curve3d, curve);
}

template <class Derived> YkrBool EdgeCurveAccessors<Derived>::GetHasTrimDomain() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return d->HasTrimDomain;
}

template <class Derived> void EdgeCurveAccessors<Derived>::SetHasTrimDomain(signed char hasTrimDomain) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    d->HasTrimDomain = ToFlag(hasTrimDomain);
}

template <class Derived> const Interval& EdgeCurveAccessors<Derived>::GetInterval() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Interval>(d, d->Interval);
}

template <class Derived> Interval& EdgeCurveAccessors<Derived>::GetInterval() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Interval>(d, d->Interval);
}

template <class Derived> void EdgeCurveAccessors<Derived>::SetInterval(const Interval& interval) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreRecord(d, d->Interval, interval);
}

template class EdgeCurveAccessors<Edge>;
template class EdgeCurveAccessors<WireEdge>;

} // namespace Ykr::Topo
