#include <Ykr/Surf/Blend03.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Blend03)

Blend03::Blend03(const YkrSurfBlend03Data& data) : Blend03() { CopyData(*this, data); }

const DoubleArray& Blend03::GetParameters() const { return CachedArray<DoubleArray>(d, d->Parameters); }
DoubleArray& Blend03::GetParameters() { return CachedArray<DoubleArray>(d, d->Parameters); }

const LongArray& Blend03::GetMultiplicities() const { return CachedArray<LongArray>(d, d->Multiplicities); }
LongArray& Blend03::GetMultiplicities() { return CachedArray<LongArray>(d, d->Multiplicities); }

const Vector3dArray& Blend03::GetPositions() const { return CachedArray<Vector3dArray>(d, d->Positions); }
Vector3dArray& Blend03::GetPositions() { return CachedArray<Vector3dArray>(d, d->Positions); }

const DoubleArray& Blend03::GetRail2AnglesV() const { return CachedArray<DoubleArray>(d, d->Rail2AnglesV); }
DoubleArray& Blend03::GetRail2AnglesV() { return CachedArray<DoubleArray>(d, d->Rail2AnglesV); }

const Vector3dArray& Blend03::GetTangent() const { return CachedArray<Vector3dArray>(d, d->Tangent); }
Vector3dArray& Blend03::GetTangent() { return CachedArray<Vector3dArray>(d, d->Tangent); }

const DoubleArray& Blend03::GetRail2DerivativesV() const { return CachedArray<DoubleArray>(d, d->Rail2DerivativesV); }
DoubleArray& Blend03::GetRail2DerivativesV() { return CachedArray<DoubleArray>(d, d->Rail2DerivativesV); }

const Vector3dArray& Blend03::GetSecondDerivatives() const {
    return CachedArray<Vector3dArray>(d, d->SecondDerivatives);
}
Vector3dArray& Blend03::GetSecondDerivatives() { return CachedArray<Vector3dArray>(d, d->SecondDerivatives); }

const DoubleArray& Blend03::GetRail2SecondDerivatives() const {
    return CachedArray<DoubleArray>(d, d->Rail2SecondDerivatives);
}
DoubleArray& Blend03::GetRail2SecondDerivatives() { return CachedArray<DoubleArray>(d, d->Rail2SecondDerivatives); }

double Blend03::GetRail2ParameterV() const { return d->Rail2ParameterV; }
void Blend03::SetRail2ParameterV(double parameter) { d->Rail2ParameterV = parameter; }

double Blend03::GetTrimVMin() const { return d->TrimVMin; }
void Blend03::SetTrimVMin(double min) { d->TrimVMin = min; }

double Blend03::GetTrimVMax() const { return d->TrimVMax; }
void Blend03::SetTrimVMax(double max) { d->TrimVMax = max; }

} // namespace Ykr::Surf
