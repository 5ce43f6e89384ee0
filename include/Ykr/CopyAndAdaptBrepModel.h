#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>

namespace Ykr {

/// The settings for copying a B-rep so that only the acceptable kinds of surface and curve remain.
class YKR_API CopyAndAdaptBrepModel final {
    YKR_VALUE(CopyAndAdaptBrepModel)

public:
    YkrBool GetUseSameParam() const;
    void SetUseSameParam(signed char useSameParam);

    double GetTolerance() const;
    void SetTolerance(double tolerance);

    YkrBool GetDeleteCrossingUV() const;
    void SetDeleteCrossingUV(signed char deleteCrossingUV);

    YkrBool GetSplitFaces() const;
    void SetSplitFaces(signed char splitFaces);

    YkrBool GetSplitClosedFaces() const;
    void SetSplitClosedFaces(signed char splitClosedFaces);

    YkrBool GetForceComputeUV() const;
    void SetForceComputeUV(signed char forceComputeUV);

    YkrBool GetAllowUVCrossingSeams() const;
    void SetAllowUVCrossingSeams(signed char allowUVCrossingSeams);

    YkrBool GetForceCompute3D() const;
    void SetForceCompute3D(signed char forceCompute3D);

    const UnsignedLongArray& GetAcceptableSurfaces() const;
    UnsignedLongArray& GetAcceptableSurfaces();

    const UnsignedLongArray& GetAcceptableCurves() const;
    UnsignedLongArray& GetAcceptableCurves();

    YkrBool GetContinueOnError() const;
    void SetContinueOnError(signed char continueOnError);

    YkrBool GetClampTolerantUVCurvesInsideUVDomain() const;
    void SetClampTolerantUVCurvesInsideUVDomain(signed char enabled);

    /// `adapted` is replaced whatever the status.
    YkrStatus Apply(const Entity& entity, Entity& adapted) const;

    /// `adapted` and `errors` are replaced whatever the status.
    YkrStatus ApplyAdvanced(const Entity& entity, Entity& adapted, LongArray& errors) const;
};

} // namespace Ykr
