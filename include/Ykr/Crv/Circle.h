#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// A circle, or the arc of it that the parameterization selects.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API Circle final : public AbstractEntity,
                             public Is2DAccessors<Circle>,
                             public TrsfAccessors<Circle>,
                             public ParamAccessors<Circle> {
    YKR_ENTITY(Circle)

public:
    double GetRadius() const;
    void SetRadius(double radius);
};

} // namespace Ykr::Crv
