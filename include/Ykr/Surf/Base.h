#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Surf {

/// The handle of a surface of any kind, with the queries that the SDK answers for every surface. It holds no structure:
/// ask Entity::GetEntityType() for the kind, and build the typed wrapper from GetId(). Fetch() and Commit() do nothing.
/// The queries pass a null handle on to the SDK.
class YKR_API Base final : public AbstractEntity {
    YKR_ENTITY(Base)

public:
    YkrStatus GetDegeneration(const Vector2d& uv, double tolerance, signed char& firstFlag,
                              signed char& secondFlag) const;
    YkrStatus GetG1Continuity(const Vector2d& uv, double tolerance, signed char& firstFlag,
                              signed char& secondFlag) const;

    YkrStatus EvaluateNormal(const Vector2d& uv, Vector3d& normal) const;
    /// Asks for no derivatives: `points` holds one element afterwards, whatever the status.
    YkrStatus Evaluate(const Vector2d& uv, Vector3dArray& points) const;

    /// Replaces both arrays, whatever the status: one UV point and one distance for each solution.
    YkrStatus ProjectPoint(const Vector3d& point, Vector2dArray& solutions, DoubleArray& distances) const;
    YkrStatus LocalProjectPoint(const Vector3d& point, const Vector2d& start, signed char& flag, Vector2d& solution,
                                double& distance) const;

    /// @name Analytic forms
    /// The SDK writes the new handle straight into `analytic`, which does not register it.
    /// @{
    YkrStatus SimplifyWithAnalytics(double tolerance, const EntityTypeArray& acceptedTypes, Base& analytic,
                                    YkrEAnalyticType& type) const;
    YkrStatus GetAsAnalytics(double tolerance, Base& analytic, YkrEAnalyticType& type) const;
    /// @}

    /// Gives `nurbs` the converted data and nothing else: its handle and status stay, and no entity is created.
    YkrStatus GetAsNurbs(double tolerance, signed char flag, Nurbs& nurbs) const;

    YkrStatus GetDomain(Domain& domain) const;
    YkrStatus IsPeriodic(signed char& firstFlag, signed char& secondFlag) const;
};

} // namespace Ykr::Surf
