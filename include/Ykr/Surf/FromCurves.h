#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Surf {

/// A surface given by an origin point and two curves. Commit() creates a new surface, and is refused with a handle.
class YKR_API FromCurves final : public AbstractEntity, public CommonAccessors<FromCurves> {
    YKR_ENTITY(FromCurves)

public:
    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Crv::Base& GetFirstCurve() const;
    Crv::Base& GetFirstCurve();
    void SetFirstCurve(const Crv::Base& curve);

    const Crv::Base& GetSecondCurve() const;
    Crv::Base& GetSecondCurve();
    void SetSecondCurve(const Crv::Base& curve);
};

} // namespace Ykr::Surf
