/*
 * Evaluates, tests, projects onto and converts surfaces of any kind through the handle of the base
 * wrapper. Locations on the surface are passed as a pair of parameters in a Vector2d. Every method
 * returns the SDK's status, while the answers come back through reference parameters, so the
 * status has to be checked first.
 */
#include <Ykr/Surf/Base.h>

#include <Ykr/Domain.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Surf/Nurbs.h>

#include "geometry/Bindings.h"
#include "geometry/Projection.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Base)

YkrStatus Base::GetDegeneration(const Vector2d& uv, double tolerance, signed char& firstFlag,
                                signed char& secondFlag) const {
    // The status says whether the test could be made; its answer is in the two flags.
    return Call(YkrSurfIsDegenerated, GetId(), DataOf(uv), tolerance, &firstFlag, &secondFlag);
}

YkrStatus Base::GetG1Continuity(const Vector2d& uv, double tolerance, signed char& firstFlag,
                                signed char& secondFlag) const {
    return Call(YkrSurfIsG1Continuous, GetId(), DataOf(uv), tolerance, &firstFlag, &secondFlag);
}

YkrStatus Base::EvaluateNormal(const Vector2d& uv, Vector3d& normal) const {
    return Call(YkrSurfEvaluateNormal, GetId(), DataOf(uv), DataOf(normal));
}

YkrStatus Base::Evaluate(const Vector2d& uv, Vector3dArray& points) const {
    // Order 0 asks for the point without derivatives, which is why one element is enough below. A
    // higher order would need a larger array before the call, since the SDK writes through a raw
    // pointer.
    constexpr std::uint32_t kDerivativeOrder = 0;
    Vector3dArray evaluated;
    evaluated.resize(1);
    const YkrStatus status = Call(YkrSurfEvaluate, GetId(), DataOf(uv), kDerivativeOrder, ElementsOf(evaluated));
    // Handed over whatever the status, so a failed evaluation replaces the caller's points too.
    HandOver(evaluated, points);
    return status;
}

YkrStatus Base::ProjectPoint(const Vector3d& point, Vector2dArray& solutions, DoubleArray& distances) const {
    // Each solution is a pair of surface parameters, and the distance at the same index belongs to
    // it. The three pointers in the pack are the solution count, the solutions and the distances.
    return ReceiveProjection(solutions, distances, [&](auto... outputs) {
        return Call(YkrSurfProjectPoint, GetId(), DataOf(point), outputs...);
    });
}

YkrStatus Base::LocalProjectPoint(const Vector3d& point, const Vector2d& start, signed char& flag, Vector2d& solution,
                                  double& distance) const {
    const YkrVector2dData from = *DataOf(start); // `start` may be `solution` itself.
    // The start goes in through the local copy, so what the SDK writes to `solution` cannot change
    // the start while it is still being read.
    return Call(YkrSurfLocalProjectPoint, GetId(), DataOf(point), &from, &flag, DataOf(solution), &distance);
}

YkrStatus Base::SimplifyWithAnalytics(double tolerance, const EntityTypeArray& acceptedTypes, Base& analytic,
                                      YkrEAnalyticType& type) const {
    // The accepted types go in as a length and a pointer, and the resulting surface comes back as
    // a handle in the cell of `analytic`.
    return Call(YkrSimplifySurfaceWithAnalytics, GetId(), tolerance, acceptedTypes.size(), ElementsOf(acceptedTypes),
                CellOf(analytic), &type);
}

YkrStatus Base::GetAsAnalytics(double tolerance, Base& analytic, YkrEAnalyticType& type) const {
    return Call(YkrGetSurfaceAsAnalytic, GetId(), tolerance, CellOf(analytic), &type);
}

// Unlike the curve version, this fills in the data and stops: no fetch or commit follows, so a
// caller who wants an entity has to commit it. Surf::Nurbs::FromBase relies on this method.
YkrStatus Base::GetAsNurbs(double tolerance, signed char flag, Nurbs& nurbs) const {
    return ReceiveData(
        nurbs, [&](YkrSurfNurbsData* data) { return Call(YkrSurfBaseGetAsNurbs, GetId(), tolerance, flag, data); });
}

YkrStatus Base::GetDomain(Domain& domain) const { return Call(YkrSrfGetDomain, GetId(), DataOf(domain)); }

// One flag for each of two directions, where the curve version has a single one.
YkrStatus Base::IsPeriodic(signed char& firstFlag, signed char& secondFlag) const {
    return Call(YkrSurfIsPeriodic, GetId(), &firstFlag, &secondFlag);
}

} // namespace Ykr::Surf
