#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>

namespace Ykr {

/// A rectangle in the (u, v) parameter plane of a surface.
class YKR_API Domain final {
    YKR_VALUE(Domain)

public:
    const Vector2d& GetMin() const;
    Vector2d& GetMin();
    void SetMin(const Vector2d& min);

    const Vector2d& GetMax() const;
    Vector2d& GetMax();
    void SetMax(const Vector2d& max);
};

} // namespace Ykr
