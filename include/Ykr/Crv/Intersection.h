/*
 * Collects the inputs and limits of a surface intersection and hands them to the SDK in one
 * Commit(). Setters therefore belong before that call, and both surfaces have to exist in the SDK
 * by then. The setters return nothing; the outcome of the creation comes back as the status of
 * Commit().
 */
#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Crv/CrossingPointIntersection.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Crv.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// The curve along which two surfaces meet.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Intersection final : public AbstractEntity,
                                   public Is2DAccessors<Intersection>,
                                   public TransformationAccessors<Intersection>,
                                   public ParameterizationAccessors<Intersection> {
    YKR_ENTITY(Intersection)

public:
    const Surf::Base& GetSurface1() const;
    Surf::Base& GetSurface1();
    void SetSurface1(const Surf::Base& surface);

    const Surf::Base& GetSurface2() const;
    Surf::Base& GetSurface2();
    void SetSurface2(const Surf::Base& surface);

    signed char GetSensSurface1() const;
    void SetSensSurface1(signed char sense);

    signed char GetSensSurface2() const;
    void SetSensSurface2(signed char sense);

    signed char GetSens() const;
    void SetSens(signed char sense);

    const CrossingPointIntersectionArray& GetCrossingPts() const;
    // Binding the result to auto& gives access to the curve's own list; plain auto makes a
    // separate copy, and changes to that reach the curve only through SetCrossingPts().
    CrossingPointIntersectionArray& GetCrossingPts();
    void SetCrossingPts(const CrossingPointIntersectionArray& points);

    const Vector3d& GetStartLimitPoint() const;
    Vector3d& GetStartLimitPoint();
    void SetStartLimitPoint(const Vector3d& point);

    YkrEIntersectionLimitType GetStartLimitType() const;
    // The type is set apart from the point, so giving this end a new point and another type takes
    // both calls. The end limit works the same way.
    void SetStartLimitType(YkrEIntersectionLimitType type);

    const Vector3d& GetEndLimitPoint() const;
    Vector3d& GetEndLimitPoint();
    void SetEndLimitPoint(const Vector3d& point);

    YkrEIntersectionLimitType GetEndLimitType() const;
    void SetEndLimitType(YkrEIntersectionLimitType type);

    double GetChordalError() const;
    void SetChordalError(double error);

    double GetAngularError() const;
    void SetAngularError(double error);

    signed char GetParameterizationDefinitionRespected() const;
    void SetParameterizationDefinitionRespected(signed char respected);
};

} // namespace Ykr::Crv
