/*
 * Exposes the data of a NURBS curve and builds one from any other curve. The factory shares the
 * source curve's handle, lets the SDK fill the data and keeps the status in the object it returns.
 * The accessors then work on single fields and do not check that these fit together.
 */
#include <Ykr/Crv/Nurbs.h>

#include <Ykr/Crv/Base.h>

#include "geometry/Bindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Nurbs)

Nurbs Nurbs::Create(const Base& curve, double tolerance, signed char flag) {
    Nurbs nurbs;
    // The result carries the handle of the source curve, whereas Base::GetAsNurbs fills the
    // wrapper it is given and leaves that wrapper's handle alone.
    ShareHandle(nurbs, curve.GetId());
    const YkrStatus status = ReceiveData(
        nurbs, [&](YkrCrvNurbsData* data) { return Call(YkrCrvBaseGetAsNurbs, curve.GetId(), tolerance, flag, data); });
    // The object is returned on failure as well, so its status is what tells a caller whether the
    // data can be used.
    StoreStatus(nurbs, status);
    return nurbs;
}

signed char Nurbs::GetIs2D() const { return d->Is2D; }
void Nurbs::SetIs2D(signed char is2D) { d->Is2D = ToFlag(is2D); }

signed char Nurbs::GetRational() const { return d->Rational; }
// Changes the flag alone; weights are neither added nor removed.
void Nurbs::SetRational(signed char rational) { d->Rational = ToFlag(rational); }

unsigned int Nurbs::GetDegree() const { return d->Degree; }
// Control points and knots stay as they are. By the usual NURBS rule the knots number control
// points + degree + 1, so 4 points of degree 3 go with 8 knots, and raising the degree calls for
// new arrays.
void Nurbs::SetDegree(unsigned int degree) { d->Degree = degree; }

const Vector3dArray& Nurbs::GetCtrlPts() const { return CachedArray<Vector3dArray>(d, d->CtrlPts); }
Vector3dArray& Nurbs::GetCtrlPts() { return CachedArray<Vector3dArray>(d, d->CtrlPts); }
void Nurbs::SetCtrlPts(const Vector3dArray& points) { StoreArray(d, d->CtrlPts, points); }

const DoubleArray& Nurbs::GetWeights() const { return CachedArray<DoubleArray>(d, d->Weights); }
DoubleArray& Nurbs::GetWeights() { return CachedArray<DoubleArray>(d, d->Weights); }

const DoubleArray& Nurbs::GetKnots() const { return CachedArray<DoubleArray>(d, d->Knots); }
DoubleArray& Nurbs::GetKnots() { return CachedArray<DoubleArray>(d, d->Knots); }

YkrEKnotType Nurbs::GetKnotType() const { return d->KnotType; }
void Nurbs::SetKnotType(YkrEKnotType type) { d->KnotType = type; }

YkrEBSplineCurveForm Nurbs::GetCurveForm() const { return d->CurveForm; }
void Nurbs::SetCurveForm(YkrEBSplineCurveForm form) { d->CurveForm = form; }

} // namespace Ykr::Crv
