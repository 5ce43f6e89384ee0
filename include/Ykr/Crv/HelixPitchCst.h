/*
 * Holds the constant-pitch part of what a Helix carries. Editing it through
 * Helix::GetCstHelixData() leaves the helix type alone, so the type must select constant pitch as
 * well before Commit(), or these numbers do not count.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// Describes a Helix of constant pitch.
class YKR_API HelixPitchCst final {
    YKR_VALUE(HelixPitchCst)

public:
    signed char GetTrigonometricOrientation() const;
    void SetTrigonometricOrientation(signed char trigonometric);

    const Vector3d& GetStartPoint() const;
    Vector3d& GetStartPoint();
    void SetStartPoint(const Vector3d& point);

    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);

    double GetPitch() const;
    void SetPitch(double pitch);

    double GetRadiusEvolution() const;
    void SetRadiusEvolution(double evolution);
};

} // namespace Ykr::Crv
