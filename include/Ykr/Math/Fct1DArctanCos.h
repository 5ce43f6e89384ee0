#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Math {

/// An arctangent-cosine function of one variable, with five coefficients. Commit() creates a new function, and is
/// refused with a handle.
class YKR_API Fct1DArctanCos final : public AbstractEntity {
    YKR_ENTITY(Fct1DArctanCos)

public:
    double GetA() const;
    void SetA(double coefficient);

    double GetB() const;
    void SetB(double coefficient);

    double GetC() const;
    void SetC(double coefficient);

    double GetD() const;
    void SetD(double coefficient);

    double GetE() const;
    void SetE(double coefficient);
};

} // namespace Ykr::Math
