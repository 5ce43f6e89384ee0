#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Ri {

/// An item that is a direction, with or without an origin. Commit() creates it, and Edit() changes it.
class YKR_API Direction final : public AbstractEntity {
    YKR_ENTITY(Direction)

public:
    signed char GetHasOrigin() const;
    void SetHasOrigin(signed char hasOrigin);

    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);

    /// Sends the local changes to the existing item, and fetches it again on success.
    YkrStatus Edit();
};

} // namespace Ykr::Ri
