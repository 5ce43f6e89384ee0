#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// A polynomial in one variable; resize GetCoeffs() to give it coefficients. Commit() creates a new function, and is
/// refused with a handle.
class YKR_API Fct1DPolynom final : public AbstractEntity {
    YKR_ENTITY(Fct1DPolynom)

public:
    const DoubleArray& GetCoeffs() const;
    DoubleArray& GetCoeffs();
};

} // namespace Ykr::Math
