#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A circular cylinder, placed by its transformation. Commit() creates a new surface, and is refused with a handle.
class YKR_API Cylinder final : public AbstractEntity, public CommonAccessors<Cylinder> {
    YKR_ENTITY(Cylinder)

public:
    double GetRadius() const;
    void SetRadius(double radius);
};

} // namespace Ykr::Surf
