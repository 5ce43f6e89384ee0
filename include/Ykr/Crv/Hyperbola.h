#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// A hyperbola, given by its two semi-axes.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Hyperbola final : public AbstractEntity,
                                public Is2DAccessors<Hyperbola>,
                                public TrsfAccessors<Hyperbola>,
                                public ParamAccessors<Hyperbola> {
    YKR_ENTITY(Hyperbola)

public:
    double GetSemiAxis() const;
    void SetSemiAxis(double length);

    double GetSemiImageAxis() const;
    void SetSemiImageAxis(double length);

    unsigned char GetParamType() const;
    void SetParamType(unsigned char type);
};

} // namespace Ykr::Crv
