/*
 * Declares the plain value that carries the fiber law inside a MaterialProperties, with constants
 * given by axis or by pair of axes. Read it only when the physic type says that this law is meant,
 * because the same bytes also serve the other laws.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// The law of a fiber material. See MaterialProperties.
class YKR_API MaterialFiber final {
    YKR_VALUE(MaterialFiber)

public:
    double GetYoungModulus_X() const;
    void SetYoungModulus_X(double modulus);

    double GetYoungModulus_Y() const;
    void SetYoungModulus_Y(double modulus);

    // The only Poisson ratio here; there is no YX counterpart to set.
    double GetPoissonRatio_XY() const;
    void SetPoissonRatio_XY(double ratio);

    double GetShearModulus_XY() const;
    void SetShearModulus_XY(double modulus);

    double GetShearModulus_YZ() const;
    void SetShearModulus_YZ(double modulus);

    double GetThermalExpansion_X() const;
    void SetThermalExpansion_X(double expansion);

    double GetThermalExpansion_Y() const;
    void SetThermalExpansion_Y(double expansion);

    // Tension and compression have separate limits along X and along Y, and none along Z; shear
    // has its own for XY and YZ.
    double GetTensileStressLimit_X() const;
    void SetTensileStressLimit_X(double limit);

    double GetCompressiveStressLimit_X() const;
    void SetCompressiveStressLimit_X(double limit);

    double GetTensileStressLimit_Y() const;
    void SetTensileStressLimit_Y(double limit);

    double GetCompressiveStressLimit_Y() const;
    void SetCompressiveStressLimit_Y(double limit);

    double GetShearStressLimit_XY() const;
    void SetShearStressLimit_XY(double limit);

    double GetShearStressLimit_YZ() const;
    void SetShearStressLimit_YZ(double limit);
};

} // namespace Ykr::Misc
