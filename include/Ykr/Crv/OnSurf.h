#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/Base.h>

namespace Ykr::Crv {

/// A curve that is given in the (u, v) parameter plane of a surface.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API OnSurf final : public AbstractEntity,
                             public Is2DAccessors<OnSurf>,
                             public TransformationAccessors<OnSurf>,
                             public ParameterizationAccessors<OnSurf> {
    YKR_ENTITY(OnSurf)

public:
    const Base& GetUVCurve() const;
    Base& GetUVCurve();
    void SetUVCurve(const Base& curve);

    const Surf::Base& GetSurface() const;
    Surf::Base& GetSurface();
    void SetSurface(const Surf::Base& surface);
};

} // namespace Ykr::Crv
