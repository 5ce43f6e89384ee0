/*
 * Holds the variable description of a helix, which Helix stores in its VarHelixData slot. Radius,
 * Z and theta each follow a law given as a one-variable function, and the rest is a start point,
 * two unit vectors, three ratios and a starting theta. Three storage paths are used: records for
 * vectors, handles for the laws and direct assignment for numbers.
 */
#include <Ykr/Crv/HelixPitchVar.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_VALUE(HelixPitchVar)

signed char HelixPitchVar::GetTrigonometricOrientation() const { return d->TrigonometricOrientation; }
void HelixPitchVar::SetTrigonometricOrientation(signed char trigonometric) {
    d->TrigonometricOrientation = ToFlag(trigonometric);
}

const Vector3d& HelixPitchVar::GetStartPoint() const { return CachedRecord<Vector3d>(d, d->StartPoint); }
Vector3d& HelixPitchVar::GetStartPoint() { return CachedRecord<Vector3d>(d, d->StartPoint); }
void HelixPitchVar::SetStartPoint(const Vector3d& point) { StoreRecord(d, d->StartPoint, point); }

const Vector3d& HelixPitchVar::GetUnitZ() const { return CachedRecord<Vector3d>(d, d->UnitZ); }
Vector3d& HelixPitchVar::GetUnitZ() { return CachedRecord<Vector3d>(d, d->UnitZ); }
// The vector is expected to have unit length, as the parameter name says, but it is passed on
// unchanged, so the caller normalises it first. The same holds for SetUnitU.
void HelixPitchVar::SetUnitZ(const Vector3d& unit) { StoreRecord(d, d->UnitZ, unit); }

const Vector3d& HelixPitchVar::GetUnitU() const { return CachedRecord<Vector3d>(d, d->UnitU); }
Vector3d& HelixPitchVar::GetUnitU() { return CachedRecord<Vector3d>(d, d->UnitU); }
void HelixPitchVar::SetUnitU(const Vector3d& unit) { StoreRecord(d, d->UnitU, unit); }

const Math::Fct1D& HelixPitchVar::GetRadiusLaw() const { return CachedEntity<Math::Fct1D>(d, d->RadiusLaw); }
Math::Fct1D& HelixPitchVar::GetRadiusLaw() { return CachedEntity<Math::Fct1D>(d, d->RadiusLaw); }
// Goes through StoreHandle and not StoreRecord because the law is an entity typed by its base
// class Math::Fct1D. Different kinds of function can therefore fill this slot, as well as ZLaw and
// ThetaLaw.
void HelixPitchVar::SetRadiusLaw(const Math::Fct1D& law) { StoreHandle(d, d->RadiusLaw, law); }

const Math::Fct1D& HelixPitchVar::GetZLaw() const { return CachedEntity<Math::Fct1D>(d, d->ZLaw); }
Math::Fct1D& HelixPitchVar::GetZLaw() { return CachedEntity<Math::Fct1D>(d, d->ZLaw); }
void HelixPitchVar::SetZLaw(const Math::Fct1D& law) { StoreHandle(d, d->ZLaw, law); }

const Math::Fct1D& HelixPitchVar::GetThetaLaw() const { return CachedEntity<Math::Fct1D>(d, d->ThetaLaw); }
Math::Fct1D& HelixPitchVar::GetThetaLaw() { return CachedEntity<Math::Fct1D>(d, d->ThetaLaw); }
void HelixPitchVar::SetThetaLaw(const Math::Fct1D& law) { StoreHandle(d, d->ThetaLaw, law); }

double HelixPitchVar::GetRatioU() const { return d->RatioU; }
// The three ratios are separate fields; setting one does not rescale the others.
void HelixPitchVar::SetRatioU(double ratio) { d->RatioU = ratio; }

double HelixPitchVar::GetRatioV() const { return d->RatioV; }
void HelixPitchVar::SetRatioV(double ratio) { d->RatioV = ratio; }

double HelixPitchVar::GetRatioZ() const { return d->RatioZ; }
void HelixPitchVar::SetRatioZ(double ratio) { d->RatioZ = ratio; }

double HelixPitchVar::GetTheta0() const { return d->Theta0; }
// A plain number, separate from ThetaLaw: replacing the law does not reset it.
void HelixPitchVar::SetTheta0(double theta) { d->Theta0 = theta; }

} // namespace Ykr::Crv
