#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Surf/Base.h>
#include <Ykr/Surf/CommonAccessors.h>

namespace Ykr::Surf {

/// A blend that runs along a centre curve between two sides, each with a support surface, a curve, a radius and a cliff
/// surface. Commit() creates a new surface, and is refused with a handle.
class YKR_API Blend02 final : public AbstractEntity, public CommonAccessors<Blend02> {
    YKR_ENTITY(Blend02)

public:
    const Base& GetSurface0() const;
    Base& GetSurface0();
    void SetSurface0(const Base& surface);

    const Crv::Base& GetCurve0() const;
    Crv::Base& GetCurve0();
    void SetCurve0(const Crv::Base& curve);

    const Base& GetSurface1() const;
    Base& GetSurface1();
    void SetSurface1(const Base& surface);

    const Crv::Base& GetCurve1() const;
    Crv::Base& GetCurve1();
    void SetCurve1(const Crv::Base& curve);

    const Crv::Base& GetCenterCurve() const;
    Crv::Base& GetCenterCurve();
    void SetCenterCurve(const Crv::Base& curve);

    signed char GetCenterCurveSens() const;
    void SetCenterCurveSens(signed char sense);

    signed char GetBound0Sens() const;
    void SetBound0Sens(signed char sense);

    signed char GetBound1Sens() const;
    void SetBound1Sens(signed char sense);

    double GetRadius0() const;
    void SetRadius0(double radius);

    double GetRadius1() const;
    void SetRadius1(double radius);

    unsigned char GetParameterizationType() const;
    void SetParameterizationType(unsigned char type);

    const Base& GetCliffSurface0() const;
    Base& GetCliffSurface0();
    void SetCliffSurface0(const Base& surface);

    const Base& GetCliffSurface1() const;
    Base& GetCliffSurface1();
    void SetCliffSurface1(const Base& surface);
};

} // namespace Ykr::Surf
