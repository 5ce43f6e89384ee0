#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// A point or vector in a plane.
class YKR_API Vector2d final {
    YKR_VALUE(Vector2d)

public:
    Vector2d(double x, double y);

    double GetX() const;
    void SetX(double x);

    double GetY() const;
    void SetY(double y);
};

} // namespace Ykr
