/*
 * Holds a box as two corner vectors, which can be replaced whole or changed in place through the
 * references from the non-const getters.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr {

/// An axis-aligned box in model space.
class YKR_API BoundingBox final {
    YKR_VALUE(BoundingBox)

public:
    BoundingBox(const Vector3d& min, const Vector3d& max);

    const Vector3d& GetMin() const;
    Vector3d& GetMin();
    void SetMin(const Vector3d& min);

    const Vector3d& GetMax() const;
    Vector3d& GetMax();
    void SetMax(const Vector3d& max);
};

} // namespace Ykr
