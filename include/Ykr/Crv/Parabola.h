#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// A parabola, given by its focal length.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Parabola final : public AbstractEntity,
                               public Is2DAccessors<Parabola>,
                               public TrsfAccessors<Parabola>,
                               public ParamAccessors<Parabola> {
    YKR_ENTITY(Parabola)

public:
    double GetFocal() const;
    void SetFocal(double focal);

    unsigned char GetParamType() const;
    void SetParamType(unsigned char type);
};

} // namespace Ykr::Crv
