#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Topo {

/// A vertex that is a set of points. Commit() creates it, and is refused once there is a handle.
class YKR_API MultipleVertex final : public AbstractEntity {
    YKR_ENTITY(MultipleVertex)

public:
    const Vector3dArray& GetPoints() const;
    Vector3dArray& GetPoints();
    void SetPoints(const Vector3dArray& points);
};

} // namespace Ykr::Topo
