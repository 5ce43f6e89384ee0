#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A cylindrical surface defined over a basis surface of any kind; not to be confused with Cylinder. Commit() creates a
/// new surface, and is refused with a handle.
class YKR_API Cylindrical final : public AbstractEntity, public CommonAccessors<Cylindrical> {
    YKR_ENTITY(Cylindrical)

public:
    const Base& GetBasisSurface() const;
    Base& GetBasisSurface();
    void SetBasisSurface(const Base& surface);
};

} // namespace Ykr::Surf
