#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::MD {

/// Where a text stands: its anchor point, the direction of its base line and its up direction. Setters change only this
/// object; Commit() does nothing.
class YKR_API TextPosition final : public AbstractEntity {
    YKR_ENTITY(TextPosition)

public:
    const Vector3d& GetPosition() const;
    Vector3d& GetPosition();
    void SetPosition(const Vector3d& position);

    const Vector3d& GetBaseVector() const;
    Vector3d& GetBaseVector();
    void SetBaseVector(const Vector3d& baseVector);

    const Vector3d& GetUpVector() const;
    Vector3d& GetUpVector();
    void SetUpVector(const Vector3d& upVector);
};

} // namespace Ykr::MD
