#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Nurbs.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// A NURBS curve. Nothing ties the numbers of control points, weights and knots to each other; weights and knots are
/// edited through their views. Commit() creates the curve, and is refused once there is a handle.
class YKR_API Nurbs final : public AbstractEntity {
    YKR_ENTITY(Nurbs)

public:
    /// The NURBS form of any curve, with the status of the conversion. The result has the handle of `curve` and so
    /// cannot be committed; Base::GetAsNurbs() makes a new entity.
    static Nurbs Create(const Base& curve, double tolerance, signed char flag);

    signed char GetIs2D() const;
    void SetIs2D(signed char is2D);

    signed char GetRational() const;
    void SetRational(signed char rational);

    unsigned int GetDegree() const;
    void SetDegree(unsigned int degree);

    const Vector3dArray& GetCtrlPts() const;
    Vector3dArray& GetCtrlPts();
    void SetCtrlPts(const Vector3dArray& points);

    const DoubleArray& GetWeights() const;
    DoubleArray& GetWeights();

    const DoubleArray& GetKnots() const;
    DoubleArray& GetKnots();

    YkrEKnotType GetKnotType() const;
    void SetKnotType(YkrEKnotType type);

    YkrEBSplineCurveForm GetCurveForm() const;
    void SetCurveForm(YkrEBSplineCurveForm form);
};

} // namespace Ykr::Crv
