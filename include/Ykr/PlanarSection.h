#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr {

/// A section plane, given by an origin and a direction.
class YKR_API PlanarSection final {
    YKR_VALUE(PlanarSection)

public:
    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);

    YkrBool GetColor() const;
    void SetColor(signed char color);

    YkrBool GetCreateFaces() const;
    void SetCreateFaces(signed char createFaces);
};

} // namespace Ykr
