#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Nurbs.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Surf {

/// A NURBS surface: a grid of control points, and a degree and knots in each direction. Only the SDK supplies weights,
/// so a surface built from scratch is not rational. Commit() creates the surface, and is refused once there is a
/// handle.
class YKR_API Nurbs final : public AbstractEntity {
    YKR_ENTITY(Nurbs)

public:
    /// The NURBS form of any surface. The result has no handle until it is committed, so it tests false even after a
    /// successful conversion: ask GetStatus().
    static Nurbs FromBase(const Base& surface, double tolerance, signed char flag);

    YkrEKnotType GetKnotType() const;
    void SetKnotType(YkrEKnotType type);

    YkrEBSplineSurfaceForm GetSurfaceForm() const;
    void SetSurfaceForm(YkrEBSplineSurfaceForm form);

    unsigned int GetUDegree() const;
    void SetUDegree(unsigned int degree);

    unsigned int GetVDegree() const;
    void SetVDegree(unsigned int degree);

    const DoubleArray& GetUKnots() const;
    DoubleArray& GetUKnots();

    const DoubleArray& GetVKnots() const;
    DoubleArray& GetVKnots();

    unsigned int GetControlPointsUSize() const;
    unsigned int GetControlPointsVSize() const;
    /// The U count times the V count, or UINT_MAX if the product does not fit.
    unsigned int GetControlPointsSize() const;
    /// Changes the surface, although it is const. Points and weights keep their (u, v); new points lie at the origin
    /// and, on a rational surface, have weight 1.0.
    void SetControlPointsSize(unsigned int uSize, unsigned int vSize) const;

    bool IsRational() const;

    /// @name One cell of the grid
    /// Each throws std::out_of_range for a (u, v) outside the grid.
    /// @{

    /// A view that writes through to the surface's point, until the grid is resized or the surface is refetched,
    /// converted into, assigned to or destroyed: from then on it goes on with a copy of the point as it stood, which
    /// nothing else shows.
    Vector3d GetControlPoint(unsigned int u, unsigned int v) const;
    void SetControlPoint(unsigned int u, unsigned int v, const Vector3d& point);

    /// 1.0 if the surface is not rational.
    double GetWeight(unsigned int u, unsigned int v) const;
    /// @throws Error with -105 if the surface is not rational.
    void SetWeight(unsigned int u, unsigned int v, double weight);
    /// @}
};

} // namespace Ykr::Surf
