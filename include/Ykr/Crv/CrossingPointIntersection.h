/*
 * Declares the element type of the array that an Intersection carries. Taken by reference from
 * that array, an object is a view onto the curve's own entry; a copy owns separate data.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// One crossing point of an Intersection curve.
class YKR_API CrossingPointIntersection final {
    YKR_VALUE(CrossingPointIntersection)

public:
    const Vector3d& GetPosition() const;
    Vector3d& GetPosition();
    void SetPosition(const Vector3d& position);

    const Vector2d& GetUVPosition1() const;
    Vector2d& GetUVPosition1();
    void SetUVPosition1(const Vector2d& position);

    const Vector2d& GetUVPosition2() const;
    Vector2d& GetUVPosition2();
    void SetUVPosition2(const Vector2d& position);

    const Vector3d& GetTangent() const;
    Vector3d& GetTangent();
    void SetTangent(const Vector3d& tangent);

    double GetParameter() const;
    void SetParameter(double parameter);

    double GetScale() const;
    void SetScale(double scale);

    unsigned char GetFlags() const;
    // An unsigned char keeps the low eight bits of a wider argument, so 256 arrives as 0 and 257
    // as 1.
    void SetFlags(unsigned char flags);
};

} // namespace Ykr::Crv
