#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct1D.h>

namespace Ykr::Math {

/// A combination of functions of one variable, each with a coefficient. Commit() creates a new function, and is refused
/// with a handle.
///
/// The two arrays have one element for each term: when the length of one changes, the other keeps its first elements
/// and gets null functions or zero coefficients.
class YKR_API Fct1DCombination final : public AbstractEntity {
    YKR_ENTITY(Fct1DCombination)

public:
    const Fct1DArray& GetFunctions() const;
    Fct1DArray& GetFunctions();
    void SetFunctions(const Fct1DArray& functions);

    const DoubleArray& GetCoeffs() const;
    DoubleArray& GetCoeffs();
};

} // namespace Ykr::Math
