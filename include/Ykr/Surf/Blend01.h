#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A blend given by a point curve, a centre curve and a tangent curve. Commit() creates a new surface, and is refused
/// with a handle.
class YKR_API Blend01 final : public AbstractEntity, public CommonAccessors<Blend01> {
    YKR_ENTITY(Blend01)

public:
    const Crv::Base& GetPntCurve() const;
    Crv::Base& GetPntCurve();
    void SetPntCurve(const Crv::Base& curve);

    const Crv::Base& GetCtrCurve() const;
    Crv::Base& GetCtrCurve();
    void SetCtrCurve(const Crv::Base& curve);

    const Crv::Base& GetTanCurve() const;
    Crv::Base& GetTanCurve();
    void SetTanCurve(const Crv::Base& curve);
};

} // namespace Ykr::Surf
