#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// The surface ruled between two curves. Commit() creates a new surface, and is refused with a handle.
class YKR_API Ruled final : public AbstractEntity, public CommonAccessors<Ruled> {
    YKR_ENTITY(Ruled)

public:
    const Crv::Base& GetFirstCurve() const;
    Crv::Base& GetFirstCurve();
    void SetFirstCurve(const Crv::Base& curve);

    const Crv::Base& GetSecondCurve() const;
    Crv::Base& GetSecondCurve();
    void SetSecondCurve(const Crv::Base& curve);
};

} // namespace Ykr::Surf
