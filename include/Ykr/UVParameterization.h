#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Domain.h>

namespace Ykr {

/// The parameter domain of a surface, with the coefficients of its linear reparameterization in u and in v, and
/// whether the two are swapped. All start as 0.
class YKR_API UVParameterization final {
    YKR_VALUE(UVParameterization)

public:
    const Domain& GetUVDomain() const;
    Domain& GetUVDomain();
    void SetUVDomain(const Domain& domain);

    signed char GetSwapUV() const;
    void SetSwapUV(signed char swapped);

    double GetUCoeffA() const;
    void SetUCoeffA(double coefficient);

    double GetVCoeffA() const;
    void SetVCoeffA(double coefficient);

    double GetUCoeffB() const;
    void SetUCoeffB(double coefficient);

    double GetVCoeffB() const;
    void SetVCoeffB(double coefficient);
};

} // namespace Ykr
