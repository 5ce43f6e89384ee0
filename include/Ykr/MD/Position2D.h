#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/Plane.h>
#include <Ykr/Vector2d.h>

namespace Ykr::MD {

/// A position in a plane. Setters change only this object; Commit() does nothing.
class YKR_API Position2D final : public AbstractEntity {
    YKR_ENTITY(Position2D)

public:
    const Vector2d& GetPosition() const;
    Vector2d& GetPosition();
    void SetPosition(const Vector2d& position);

    double GetOffset() const;
    void SetOffset(double offset);

    const Surf::Plane& GetPlane() const;
    Surf::Plane& GetPlane();
    void SetPlane(const Surf::Plane& plane);
};

} // namespace Ykr::MD
