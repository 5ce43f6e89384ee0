#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Crv {

/// The handle of a curve of any kind, with the queries that the SDK answers for every curve. It holds no structure: ask
/// Entity::GetEntityType() for the kind, and build the typed wrapper from GetId(). Fetch() and Commit() do nothing.
/// The queries pass a null handle on to the SDK.
class YKR_API Base final : public AbstractEntity {
    YKR_ENTITY(Base)

public:
    /// `vectors` holds `count` elements afterwards, whatever the status.
    YkrStatus Evaluate(double parameter, unsigned int count, Vector3dArray& vectors) const;
    /// `points` and `normals` hold `count` elements each afterwards, whatever the status.
    YkrStatus EvaluatePointAndNormal(double parameter, const Surf::BaseArray& surfaces, unsigned int count,
                                     Vector3dArray& points, Vector3dArray& normals) const;

    /// Replaces both arrays, whatever the status: one parameter and one distance for each solution.
    YkrStatus ProjectPoint(const Vector3d& point, DoubleArray& parameters, DoubleArray& distances) const;
    YkrStatus LocalProjectPoint(const Vector3d& point, double input, signed char& flag, double& firstOutput,
                                double& secondOutput) const;

    YkrStatus GetInterval(Interval& interval) const;
    YkrStatus IsPeriodic(signed char& periodic) const;
    /// 0.0 if the SDK gives no answer; its status is dropped.
    double CurveLength(Interval& interval) const;

    /// Converts the curve and commits `nurbs`, which so becomes a new entity. Returns the status of a failed
    /// conversion, or else that of the commit. A `nurbs` that has a handle already is refetched instead, with -102.
    YkrStatus GetAsNurbs(double tolerance, signed char flag, Nurbs& nurbs) const;

    /// @name Analytic forms
    /// The SDK writes the new handle straight into `analytic`, which does not register it.
    /// @{
    YkrStatus GetAsAnalytic(double tolerance, Base& analytic, YkrEAnalyticType& type) const;
    YkrStatus SimplifyWithAnalytics(double tolerance, EntityTypeArray acceptedTypes, Base& analytic,
                                    YkrEAnalyticType& type) const;
    /// @}
};

} // namespace Ykr::Crv
