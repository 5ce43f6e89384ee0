/*
 * Holds the constant-pitch description of a helix, which Helix stores in its CstHelixData slot.
 * The points and the direction are Vector3d records reached through the cached helpers, while the
 * pitch and radius evolution are plain doubles.
 */
#include <Ykr/Crv/HelixPitchCst.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_VALUE(HelixPitchCst)

signed char HelixPitchCst::GetTrigonometricOrientation() const { return d->TrigonometricOrientation; }
void HelixPitchCst::SetTrigonometricOrientation(signed char trigonometric) {
    // Stored as a flag through ToFlag, so it carries a choice between two orientations and not an
    // angle.
    d->TrigonometricOrientation = ToFlag(trigonometric);
}

const Vector3d& HelixPitchCst::GetStartPoint() const { return CachedRecord<Vector3d>(d, d->StartPoint); }
Vector3d& HelixPitchCst::GetStartPoint() { return CachedRecord<Vector3d>(d, d->StartPoint); }
void HelixPitchCst::SetStartPoint(const Vector3d& point) { StoreRecord(d, d->StartPoint, point); }

const Vector3d& HelixPitchCst::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& HelixPitchCst::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void HelixPitchCst::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Vector3d& HelixPitchCst::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& HelixPitchCst::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
// The direction is passed on as given; this setter does not normalise it or check it against
// Origin or StartPoint.
void HelixPitchCst::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

double HelixPitchCst::GetPitch() const { return d->Pitch; }
// Pitch is a single number here, in contrast to HelixPitchVar, which uses functions for its laws.
void HelixPitchCst::SetPitch(double pitch) { d->Pitch = pitch; }

double HelixPitchCst::GetRadiusEvolution() const { return d->RadiusEvolution; }
void HelixPitchCst::SetRadiusEvolution(double evolution) { d->RadiusEvolution = evolution; }

} // namespace Ykr::Crv
