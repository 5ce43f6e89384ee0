#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Drawing {

/// A named paper size. Commit() creates it, and is refused once there is a handle.
class YKR_API SheetFormat final : public AbstractEntity {
    YKR_ENTITY(SheetFormat)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    const Vector2d& GetSize() const;
    Vector2d& GetSize();
    void SetSize(const Vector2d& size);
};

} // namespace Ykr::Drawing
