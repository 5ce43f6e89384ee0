#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A torus, placed by its transformation. Commit() creates a new surface, and is refused with a handle.
class YKR_API Torus final : public AbstractEntity, public CommonAccessors<Torus> {
    YKR_ENTITY(Torus)

public:
    double GetMajorRadius() const;
    void SetMajorRadius(double radius);

    double GetMinorRadius() const;
    void SetMinorRadius(double radius);
};

} // namespace Ykr::Surf
