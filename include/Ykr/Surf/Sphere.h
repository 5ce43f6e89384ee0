#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A sphere, placed by its transformation. Commit() creates a new surface, and is refused with a handle.
class YKR_API Sphere final : public AbstractEntity, public CommonAccessors<Sphere> {
    YKR_ENTITY(Sphere)

public:
    double GetRadius() const;
    void SetRadius(double radius);
};

} // namespace Ykr::Surf
