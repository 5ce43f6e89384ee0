#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// A point or vector in space.
class YKR_API Vector3d final {
    YKR_VALUE(Vector3d)

public:
    Vector3d(double x, double y, double z);

    double GetX() const;
    void SetX(double x);

    double GetY() const;
    void SetY(double y);

    double GetZ() const;
    void SetZ(double z);
};

} // namespace Ykr
