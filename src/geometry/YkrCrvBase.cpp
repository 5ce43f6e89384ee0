/*
 * Evaluates, measures, projects onto and converts curves of any kind through the handle of the
 * base wrapper. Methods with array results let the SDK fill local arrays and then hand them over
 * to the caller. Most methods return the SDK's status, which has to be checked before the outputs
 * are used. The conversion to NURBS also fetches and commits the entity it fills.
 */
#include <Ykr/Crv/Base.h>

#include <Ykr/Crv/Nurbs.h>
#include <Ykr/Interval.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Surf/Base.h>

#include "geometry/Bindings.h"
#include "geometry/Projection.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Base)

YkrStatus Base::Evaluate(double parameter, unsigned int count, Vector3dArray& vectors) const {
    Vector3dArray evaluated;
    // The SDK writes through a raw pointer, so the room must exist before the call: a count of 3
    // needs three vectors here.
    evaluated.resize(count);
    const YkrStatus status = Call(YkrCrvEvaluate, GetId(), parameter, count, ElementsOf(evaluated));
    // Runs whatever the status, so the caller's array does not keep its old content as a sign of
    // failure.
    HandOver(evaluated, vectors);
    return status;
}

YkrStatus Base::EvaluatePointAndNormal(double parameter, const Surf::BaseArray& surfaces, unsigned int count,
                                       Vector3dArray& points, Vector3dArray& normals) const {
    Vector3dArray newPoints;
    Vector3dArray newNormals;
    newPoints.resize(count);
    newNormals.resize(count);
    // Two lengths go in: the number of surfaces, and `count`, which sizes the points and the
    // normals alike.
    const YkrStatus status = Call(YkrCrvEvaluatePointAndNormal, GetId(), parameter, surfaces.size(),
                                  ElementsOf(surfaces), count, ElementsOf(newPoints), ElementsOf(newNormals));
    HandOverTogether(newPoints, points, newNormals, normals);
    return status;
}

YkrStatus Base::ProjectPoint(const Vector3d& point, DoubleArray& parameters, DoubleArray& distances) const {
    // ReceiveProjection supplies three pointers, for the number of solutions, the solutions and
    // the distances. The pack passes them on in that order as the last arguments.
    return ReceiveProjection(parameters, distances, [&](auto... outputs) {
        return Call(YkrCrvProjectPoint, GetId(), DataOf(point), outputs...);
    });
}

YkrStatus Base::LocalProjectPoint(const Vector3d& point, double input, signed char& flag, double& firstOutput,
                                  double& secondOutput) const {
    // The outputs are the caller's own variables, with no local copy in between.
    return Call(YkrCrvLocalProjectPoint, GetId(), DataOf(point), input, &flag, &firstOutput, &secondOutput);
}

YkrStatus Base::GetInterval(Interval& interval) const { return Call(YkrCrvGetInterval, GetId(), DataOf(interval)); }

YkrStatus Base::IsPeriodic(signed char& periodic) const { return Call(YkrCrvIsPeriodic, GetId(), &periodic); }

double Base::CurveLength(Interval& interval) const {
    // The status is dropped, so 0.0 is also what comes back when the call fails without writing a
    // length.
    double length = 0.0;
    Call(YkrCurveLength, GetId(), DataOf(interval), &length);
    return length;
}

YkrStatus Base::GetAsNurbs(double tolerance, signed char flag, Nurbs& nurbs) const {
    const YkrStatus status = ReceiveData(
        nurbs, [&](YkrCrvNurbsData* data) { return Call(YkrCrvBaseGetAsNurbs, GetId(), tolerance, flag, data); });
    // A failed conversion stops here, before anything is fetched or committed.
    if (status != YkrStatusSuccess)
        return status;
    // Without a handle the fetch changes nothing and the commit creates the entity; with one, the wrapper goes on
    // describing that entity and the commit is refused. Either way, the caller learns how the conversion went.
    nurbs.Fetch();
    nurbs.Commit();
    return status;
}

YkrStatus Base::GetAsAnalytic(double tolerance, Base& analytic, YkrEAnalyticType& type) const {
    // The SDK writes a handle into the cell of `analytic`; its kind is reported separately in
    // `type`.
    return Call(YkrGetCurveAsAnalytic, GetId(), tolerance, CellOf(analytic), &type);
}

YkrStatus Base::SimplifyWithAnalytics(double tolerance, EntityTypeArray acceptedTypes, Base& analytic,
                                      YkrEAnalyticType& type) const {
    return Call(YkrSimplifyCurveWithAnalytics, GetId(), tolerance, acceptedTypes.size(), ElementsOf(acceptedTypes),
                CellOf(analytic), &type);
}

} // namespace Ykr::Crv
