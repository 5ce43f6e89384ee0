/*
 * Implements the options for copying a B-rep model and adapting it, and the two calls that carry
 * this out. The setters only fill the record behind d; Apply and ApplyAdvanced pass that record as
 * a whole to the library, so options must be set before the call to have an effect on it. Both
 * calls are const and leave the options unchanged, so one object can serve for several entities.
 */
#include <Ykr/CopyAndAdaptBrepModel.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(CopyAndAdaptBrepModel)

YkrBool CopyAndAdaptBrepModel::GetUseSameParam() const { return d->UseSameParam; }
// Like the other flags here, it takes a signed char, stores the result of ToFlag and is read back
// as YkrBool.
void CopyAndAdaptBrepModel::SetUseSameParam(signed char useSameParam) { d->UseSameParam = ToFlag(useSameParam); }

double CopyAndAdaptBrepModel::GetTolerance() const { return d->Tolerance; }
// Stored as given, with no check of sign or size.
void CopyAndAdaptBrepModel::SetTolerance(double tolerance) { d->Tolerance = tolerance; }

YkrBool CopyAndAdaptBrepModel::GetDeleteCrossingUV() const { return d->DeleteCrossingUV; }
void CopyAndAdaptBrepModel::SetDeleteCrossingUV(signed char deleteCrossingUV) {
    d->DeleteCrossingUV = ToFlag(deleteCrossingUV);
}

YkrBool CopyAndAdaptBrepModel::GetSplitFaces() const { return d->SplitFaces; }
void CopyAndAdaptBrepModel::SetSplitFaces(signed char splitFaces) { d->SplitFaces = ToFlag(splitFaces); }

YkrBool CopyAndAdaptBrepModel::GetSplitClosedFaces() const { return d->SplitClosedFaces; }
// Independent of SplitFaces: setting either flag leaves the other as it is.
void CopyAndAdaptBrepModel::SetSplitClosedFaces(signed char splitClosedFaces) {
    d->SplitClosedFaces = ToFlag(splitClosedFaces);
}

YkrBool CopyAndAdaptBrepModel::GetForceComputeUV() const { return d->ForceComputeUV; }
void CopyAndAdaptBrepModel::SetForceComputeUV(signed char forceComputeUV) {
    d->ForceComputeUV = ToFlag(forceComputeUV);
}

YkrBool CopyAndAdaptBrepModel::GetAllowUVCrossingSeams() const { return d->AllowUVCrossingSeams; }
void CopyAndAdaptBrepModel::SetAllowUVCrossingSeams(signed char allowUVCrossingSeams) {
    d->AllowUVCrossingSeams = ToFlag(allowUVCrossingSeams);
}

YkrBool CopyAndAdaptBrepModel::GetForceCompute3D() const { return d->ForceCompute3D; }
void CopyAndAdaptBrepModel::SetForceCompute3D(signed char forceCompute3D) {
    d->ForceCompute3D = ToFlag(forceCompute3D);
}

// The two lists of acceptable types have no setter; they are filled through the non-const
// overloads.
const UnsignedLongArray& CopyAndAdaptBrepModel::GetAcceptableSurfaces() const {
    return CachedArray<UnsignedLongArray>(d, d->AcceptableSurfaces);
}
UnsignedLongArray& CopyAndAdaptBrepModel::GetAcceptableSurfaces() {
    return CachedArray<UnsignedLongArray>(d, d->AcceptableSurfaces);
}

const UnsignedLongArray& CopyAndAdaptBrepModel::GetAcceptableCurves() const {
    return CachedArray<UnsignedLongArray>(d, d->AcceptableCurves);
}
UnsignedLongArray& CopyAndAdaptBrepModel::GetAcceptableCurves() {
    return CachedArray<UnsignedLongArray>(d, d->AcceptableCurves);
}

YkrBool CopyAndAdaptBrepModel::GetContinueOnError() const { return d->ContinueOnError; }
// Has no effect within this class; it reaches the library as part of the record.
void CopyAndAdaptBrepModel::SetContinueOnError(signed char continueOnError) {
    d->ContinueOnError = ToFlag(continueOnError);
}

YkrBool CopyAndAdaptBrepModel::GetClampTolerantUVCurvesInsideUVDomain() const {
    return d->ClampTolerantUVCurvesInsideUVDomain;
}
void CopyAndAdaptBrepModel::SetClampTolerantUVCurvesInsideUVDomain(signed char enabled) {
    d->ClampTolerantUVCurvesInsideUVDomain = ToFlag(enabled);
}

// ReceiveEntity supplies the pointer for the new handle and delivers the entity in `adapted`. The
// lambda does no more than make the call and hand back its status, which the caller has to check.
YkrStatus CopyAndAdaptBrepModel::Apply(const Entity& entity, Entity& adapted) const {
    return ReceiveEntity(adapted, [&](YkrHandle* created) {
        return Call(YkrCopyAndAdaptBrepModel, entity.GetId(), DataOf(*this), created);
    });
}

// Does the same as Apply but also delivers error codes, as plain integers in `errors`.
YkrStatus CopyAndAdaptBrepModel::ApplyAdvanced(const Entity& entity, Entity& adapted, LongArray& errors) const {
    return ReceiveEntity(adapted, [&](YkrHandle* created) {
        // One call fills three outputs, so the two helpers are nested: the outer one supplies the
        // handle pointer, the inner one the count and the codes. The status passes from the call
        // through ReceiveArray to ReceiveEntity, and so to the caller.
        return ReceiveArray(errors, [&](std::uint32_t* count, std::int32_t** codes) {
            return Call(YkrCopyAndAdaptBrepModelAdvanced, entity.GetId(), DataOf(*this), created, count, codes);
        });
    });
}

} // namespace Ykr
