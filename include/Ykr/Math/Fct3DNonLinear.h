#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct3DLinear.h>

namespace Ykr::Math {

/// A non-linear function of three variables, built from two linear ones and a real parameter. Commit() creates a new
/// function, and is refused with a handle.
class YKR_API Fct3DNonLinear final : public AbstractEntity {
    YKR_ENTITY(Fct3DNonLinear)

public:
    const Fct3DLinear& GetLeftLinear() const;
    Fct3DLinear& GetLeftLinear();
    void SetLeftLinear(const Fct3DLinear& function);

    const Fct3DLinear& GetRightLinear() const;
    Fct3DLinear& GetRightLinear();
    void SetRightLinear(const Fct3DLinear& function);

    double Getd2() const;
    void Setd2(double d2);
};

} // namespace Ykr::Math
