#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Surf {

/// The surface that a curve sweeps along a direction. Commit() creates a new surface, and is refused with a handle.
class YKR_API Extrusion final : public AbstractEntity, public CommonAccessors<Extrusion> {
    YKR_ENTITY(Extrusion)

public:
    const Crv::Base& GetCurve() const;
    Crv::Base& GetCurve();
    void SetCurve(const Crv::Base& curve);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);
};

} // namespace Ykr::Surf
