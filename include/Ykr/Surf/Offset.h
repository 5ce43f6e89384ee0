#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A basis surface displaced by a distance. Commit() creates a new surface, and is refused with a handle.
class YKR_API Offset final : public AbstractEntity, public CommonAccessors<Offset> {
    YKR_ENTITY(Offset)

public:
    const Base& GetBasisSurf() const;
    Base& GetBasisSurf();
    void SetBasisSurf(const Base& surface);

    double GetOffset() const;
    void SetOffset(double distance);
};

} // namespace Ykr::Surf
