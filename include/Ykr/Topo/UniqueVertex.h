#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Topo {

/// A vertex that is one point with a tolerance. Commit() creates it, and is refused once there is a handle.
class YKR_API UniqueVertex final : public AbstractEntity {
    YKR_ENTITY(UniqueVertex)

public:
    double GetTolerance() const;
    void SetTolerance(double tolerance);

    const Vector3d& GetPoint() const;
    Vector3d& GetPoint();
    void SetPoint(const Vector3d& point);
};

} // namespace Ykr::Topo
