#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct1D.h>

namespace Ykr::Math {

/// A fraction of two functions of one variable, P and Q. Commit() creates a new function, and is refused with a handle.
class YKR_API Fct1DFraction final : public AbstractEntity {
    YKR_ENTITY(Fct1DFraction)

public:
    const Fct1D& GetP() const;
    Fct1D& GetP();
    void SetP(const Fct1D& function);

    const Fct1D& GetQ() const;
    Fct1D& GetQ();
    void SetQ(const Fct1D& function);
};

} // namespace Ykr::Math
