#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Root.h>

namespace Ykr::Misc {

/// One term of an AttributeUnit: a kind of basic unit, an exponent and a factor.
class YKR_API AttributeBasicUnit final {
    YKR_VALUE(AttributeBasicUnit)

public:
    YkrEBasicUnit GetUnit() const;
    void SetUnit(YkrEBasicUnit unit);

    int GetExponent() const;
    void SetExponent(int exponent);

    double GetFactor() const;
    void SetFactor(double factor);
};

} // namespace Ykr::Misc
