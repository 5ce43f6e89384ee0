#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// An ellipse, or the arc of it that the parameterization selects.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Ellipse final : public AbstractEntity,
                              public Is2DAccessors<Ellipse>,
                              public TrsfAccessors<Ellipse>,
                              public ParamAccessors<Ellipse> {
    YKR_ENTITY(Ellipse)

public:
    double GetXRadius() const;
    void SetXRadius(double radius);

    double GetYRadius() const;
    void SetYRadius(double radius);
};

} // namespace Ykr::Crv
