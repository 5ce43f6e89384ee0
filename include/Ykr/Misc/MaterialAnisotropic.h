/*
 * Declares the plain value that carries the direction-dependent law inside a MaterialProperties.
 * It has no handle or Commit() of its own. Since the laws there share their bytes, writing one of
 * these numbers also changes what the other laws read, and the caller sets the physic type
 * separately.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// The law of a material whose behaviour depends on the direction. See MaterialProperties.
class YKR_API MaterialAnisotropic final {
    YKR_VALUE(MaterialAnisotropic)

public:
    // Six components cover the pairs of axes once each: there is XY but no YX, as in the upper
    // triangle of a symmetric 3 by 3 matrix.
    double GetShearModulus_XX() const;
    void SetShearModulus_XX(double modulus);

    double GetShearModulus_XY() const;
    void SetShearModulus_XY(double modulus);

    double GetShearModulus_XZ() const;
    void SetShearModulus_XZ(double modulus);

    double GetShearModulus_YY() const;
    void SetShearModulus_YY(double modulus);

    double GetShearModulus_YZ() const;
    void SetShearModulus_YZ(double modulus);

    double GetShearModulus_ZZ() const;
    void SetShearModulus_ZZ(double modulus);

    double GetThermalExpansion_X() const;
    void SetThermalExpansion_X(double expansion);

    double GetThermalExpansion_Y() const;
    void SetThermalExpansion_Y(double expansion);

    double GetThermalExpansion_Z() const;
    void SetThermalExpansion_Z(double expansion);

    // Unlike the moduli and expansions, the three limits carry no axis.
    double GetTensileStressLimit() const;
    void SetTensileStressLimit(double limit);

    double GetCompressiveStressLimit() const;
    void SetCompressiveStressLimit(double limit);

    double GetShearStressLimit() const;
    void SetShearStressLimit(double limit);
};

} // namespace Ykr::Misc
