#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// A linear function of three variables: a 3 by 3 matrix and a vector. The matrix has no accessor; it is fetched,
/// copied and committed with the rest. Commit() creates a new function, and is refused with a handle.
class YKR_API Fct3DLinear final : public AbstractEntity {
    YKR_ENTITY(Fct3DLinear)

public:
    /// The three coordinates, inside this object.
    const double* GetVector() const;
    double* GetVector();
    /// Copies three coordinates.
    void SetVector(const double* vector);
};

} // namespace Ykr::Math
