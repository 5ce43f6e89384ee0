#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// A transformation given by 16 coefficients, in the SDK's order. A new one is all zero, and so not the identity.
/// Commit() creates it, and is refused with a handle.
class YKR_API GeneralTransformation final : public AbstractEntity {
    YKR_ENTITY(GeneralTransformation)

public:
    /// The 16 coefficients inside this object.
    const double* GetCoeffs() const;
    double* GetCoeffs();
    /// Copies 16 values.
    void SetCoeffs(const double* coeffs);
};

} // namespace Ykr::Misc
