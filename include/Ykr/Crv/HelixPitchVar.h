/*
 * Declares the variable-pitch counterpart of HelixPitchCst, with one-variable functions in place
 * of a single pitch and radius evolution. A Helix always carries a block of each kind, so this one
 * can be filled in and still not count until Helix::SetType() selects it.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Math/Fct1D.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// Describes a Helix of variable pitch, whose radius, z and theta each follow a law.
class YKR_API HelixPitchVar final {
    // The macro ends in a private section, so the public label below has to stay for the accessors
    // to be callable.
    YKR_VALUE(HelixPitchVar)

public:
    signed char GetTrigonometricOrientation() const;
    void SetTrigonometricOrientation(signed char trigonometric);

    const Vector3d& GetStartPoint() const;
    Vector3d& GetStartPoint();
    void SetStartPoint(const Vector3d& point);

    const Vector3d& GetUnitZ() const;
    Vector3d& GetUnitZ();
    void SetUnitZ(const Vector3d& unit);

    const Vector3d& GetUnitU() const;
    Vector3d& GetUnitU();
    void SetUnitU(const Vector3d& unit);

    const Math::Fct1D& GetRadiusLaw() const;
    Math::Fct1D& GetRadiusLaw();
    void SetRadiusLaw(const Math::Fct1D& law);

    const Math::Fct1D& GetZLaw() const;
    Math::Fct1D& GetZLaw();
    void SetZLaw(const Math::Fct1D& law);

    const Math::Fct1D& GetThetaLaw() const;
    Math::Fct1D& GetThetaLaw();
    void SetThetaLaw(const Math::Fct1D& law);

    double GetRatioU() const;
    void SetRatioU(double ratio);

    double GetRatioV() const;
    void SetRatioV(double ratio);

    double GetRatioZ() const;
    void SetRatioZ(double ratio);

    double GetTheta0() const;
    void SetTheta0(double theta);
};

} // namespace Ykr::Crv
