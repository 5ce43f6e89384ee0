#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A cone, placed by its transformation. Commit() creates a new surface, and is refused with a handle.
class YKR_API Cone final : public AbstractEntity, public CommonAccessors<Cone> {
    YKR_ENTITY(Cone)

public:
    double GetRadius() const;
    void SetRadius(double radius);

    double GetSemiAngle() const;
    void SetSemiAngle(double angle);

    signed char GetInsideOut() const;
    void SetInsideOut(signed char insideOut);
};

} // namespace Ykr::Surf
