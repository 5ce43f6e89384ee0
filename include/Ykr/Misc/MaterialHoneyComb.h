/*
 * Declares the plain value that carries the honeycomb law inside a MaterialProperties, sharing its
 * bytes with the other laws there.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// The law of a honeycomb material. See MaterialProperties.
class YKR_API MaterialHoneyComb final {
    YKR_VALUE(MaterialHoneyComb)

public:
    double GetYoungModulus() const;
    void SetYoungModulus(double modulus);

    // Shear is described only for XZ and YZ, each with a modulus and a stress limit; XY has
    // neither.
    double GetShearModulus_XZ() const;
    void SetShearModulus_XZ(double modulus);

    double GetShearModulus_YZ() const;
    void SetShearModulus_YZ(double modulus);

    double GetShearStressLimit_XZ() const;
    void SetShearStressLimit_XZ(double limit);

    double GetShearStressLimit_YZ() const;
    void SetShearStressLimit_YZ(double limit);

    double GetThermalExpansion() const;
    void SetThermalExpansion(double expansion);
};

} // namespace Ykr::Misc
