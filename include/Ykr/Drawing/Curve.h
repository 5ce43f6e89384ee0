#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Interval.h>
#include <Ykr/Surf/Plane.h>

namespace Ykr::Drawing {

/// A trimmed curve of a drawing, and the plane that it lies in. Commit() creates it, and is refused once there is a
/// handle.
class YKR_API Curve final : public AbstractEntity {
    YKR_ENTITY(Curve)

public:
    const Crv::Base& GetCurve() const;
    Crv::Base& GetCurve();
    void SetCurve(const Crv::Base& curve);

    const Interval& GetTrimInterval() const;
    Interval& GetTrimInterval();
    void SetTrimInterval(const Interval& interval);

    const Surf::Plane& GetPlane() const;
    Surf::Plane& GetPlane();
    void SetPlane(const Surf::Plane& plane);
};

} // namespace Ykr::Drawing
