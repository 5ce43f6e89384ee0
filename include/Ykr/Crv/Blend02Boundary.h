/*
 * Describes a curve by the two surfaces it runs between, the points it crosses, its error limits
 * and its two ends. The flag, placement and parameterization accessors come from templates in
 * Accessors.h, each instantiated on this class. Fill in everything through the setters or the
 * non-const references before Commit(), since later changes cannot reach the created curve.
 */
#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Crv.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// The boundary of a blend surface against a bounding surface.
/// Commit() creates the curve, once what it refers to exists; it cannot be changed afterwards.
class YKR_API Blend02Boundary final : public AbstractEntity,
                                      public Is2DAccessors<Blend02Boundary>,
                                      public TransformationAccessors<Blend02Boundary>,
                                      public ParamAccessors<Blend02Boundary> {
    YKR_ENTITY(Blend02Boundary)

public:
    const Surf::Base& GetBlendSurface() const;
    Surf::Base& GetBlendSurface();
    void SetBlendSurface(const Surf::Base& surface);

    // The parameter is unsigned, so a negative int converts silently: with 32 bits, -1 arrives as
    // 4294967295.
    unsigned int GetBlend() const;
    void SetBlend(unsigned int blend);

    const Vector3dArray& GetCrossingPts() const;
    Vector3dArray& GetCrossingPts();
    void SetCrossingPts(const Vector3dArray& points);

    double GetChordalError() const;
    void SetChordalError(double error);

    double GetAngularError() const;
    void SetAngularError(double error);

    const Surf::Base& GetBoundingSurface() const;
    Surf::Base& GetBoundingSurface();
    void SetBoundingSurface(const Surf::Base& surface);

    // This sense, like the order and the curve sense below, is a signed char and not a YkrBool, so
    // its type does not limit it to true and false.
    signed char GetBoundingSurfaceSens() const;
    void SetBoundingSurfaceSens(signed char sense);

    signed char GetIntersectionOrder() const;
    void SetIntersectionOrder(signed char order);

    signed char GetIntersectionCurveSens() const;
    void SetIntersectionCurveSens(signed char sense);

    double GetBaseParameter() const;
    void SetBaseParameter(double parameter);

    double GetBaseScale() const;
    void SetBaseScale(double scale);

    const Vector3d& GetStartLimitPoint() const;
    Vector3d& GetStartLimitPoint();
    void SetStartLimitPoint(const Vector3d& point);

    // The type has its own setter, apart from the point's, so describing an end takes two calls.
    YkrEIntersectionLimitType GetStartLimitType() const;
    void SetStartLimitType(YkrEIntersectionLimitType type);

    const Vector3d& GetEndLimitPoint() const;
    Vector3d& GetEndLimitPoint();
    void SetEndLimitPoint(const Vector3d& point);

    YkrEIntersectionLimitType GetEndLimitType() const;
    void SetEndLimitType(YkrEIntersectionLimitType type);
};

} // namespace Ykr::Crv
