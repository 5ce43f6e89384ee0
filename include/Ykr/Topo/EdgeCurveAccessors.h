#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Interval.h>

namespace Ykr::Topo {

/// The curve of an Edge or a WireEdge, and the interval that trims it if the trim-domain flag is set.
template <class Derived> class YKR_API EdgeCurveAccessors {
public:
    const Crv::Base& GetCurve3d() const;
    Crv::Base& GetCurve3d();
    void SetCurve3d(const Crv::Base& curve);

    YkrBool GetHasTrimDomain() const;
    void SetHasTrimDomain(signed char hasTrimDomain);

    const Interval& GetInterval() const;
    Interval& GetInterval();
    void SetInterval(const Interval& interval);
};

} // namespace Ykr::Topo
