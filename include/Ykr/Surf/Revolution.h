#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Surf {

/// The surface that a curve sweeps when it turns about an axis, which is given by an origin and a direction. Commit()
/// creates a new surface, and is refused with a handle.
class YKR_API Revolution final : public AbstractEntity, public CommonAccessors<Revolution> {
    YKR_ENTITY(Revolution)

public:
    const Crv::Base& GetCurve() const;
    Crv::Base& GetCurve();
    void SetCurve(const Crv::Base& curve);

    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);
};

} // namespace Ykr::Surf
