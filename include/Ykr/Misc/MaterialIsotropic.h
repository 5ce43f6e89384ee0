#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// The law of a material that behaves alike in every direction. See MaterialProperties.
class YKR_API MaterialIsotropic final {
    YKR_VALUE(MaterialIsotropic)

public:
    double GetYoungModulus() const;
    void SetYoungModulus(double modulus);

    double GetPoissonRatio() const;
    void SetPoissonRatio(double ratio);

    double GetShearModulus() const;
    void SetShearModulus(double modulus);

    double GetThermalExpansion() const;
    void SetThermalExpansion(double expansion);
};

} // namespace Ykr::Misc
