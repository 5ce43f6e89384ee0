#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Drawing {

/// A picture that is placed in a drawing. Commit() creates it, and is refused once there is a handle.
class YKR_API Picture final : public AbstractEntity {
    YKR_ENTITY(Picture)

public:
    unsigned int GetPictureIndex() const;
    void SetPictureIndex(unsigned int index);

    const Vector2d& GetPosition() const;
    Vector2d& GetPosition();
    void SetPosition(const Vector2d& position);

    const Vector2d& GetSize() const;
    Vector2d& GetSize();
    void SetSize(const Vector2d& size);
};

} // namespace Ykr::Drawing
