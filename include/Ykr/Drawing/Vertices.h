#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Drawing {

/// A set of points of a drawing. Commit() creates it, and is refused once there is a handle.
class YKR_API Vertices final : public AbstractEntity {
    YKR_ENTITY(Vertices)

public:
    const Vector2dArray& GetPoints() const;
    Vector2dArray& GetPoints();
    void SetPoints(const Vector2dArray& points);
};

} // namespace Ykr::Drawing
