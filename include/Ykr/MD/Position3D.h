#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::MD {

/// A position in space. Setters change only this object; Commit() does nothing.
class YKR_API Position3D final : public AbstractEntity {
    YKR_ENTITY(Position3D)

public:
    const Vector3d& GetPosition() const;
    Vector3d& GetPosition();
    void SetPosition(const Vector3d& position);
};

} // namespace Ykr::MD
