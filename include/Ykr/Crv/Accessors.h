#pragma once

// The accessors of the fields that the curves other than NURBS begin with. The placement and the parameterization go
// by a short name in some classes and by a long one in others.

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/Parameterization.h>

namespace Ykr::Crv {

/// The 2D flag that every curve but a NURBS has at byte 2 of its structure.
template <class Curve> class YKR_API Is2DAccessors {
public:
    signed char GetIs2D() const;
    void SetIs2D(signed char is2D);
};

/// The placement of the curve, for the classes that call it Trsf.
template <class Curve> class YKR_API TrsfAccessors {
public:
    const Misc::CartesianTransformation& GetTrsf() const;
    Misc::CartesianTransformation& GetTrsf();
    void SetTrsf(const Misc::CartesianTransformation& transformation);
};

/// The placement of the curve, for the classes that call it Transformation.
template <class Curve> class YKR_API TransformationAccessors {
public:
    const Misc::CartesianTransformation& GetTransformation() const;
    Misc::CartesianTransformation& GetTransformation();
    void SetTransformation(const Misc::CartesianTransformation& transformation);
};

/// The parameterization of the curve, for the classes that call it Param.
template <class Curve> class YKR_API ParamAccessors {
public:
    const Parameterization& GetParam() const;
    Parameterization& GetParam();
    void SetParam(const Parameterization& parameterization);
};

/// The parameterization of the curve, for the classes that call it Parameterization.
template <class Curve> class YKR_API ParameterizationAccessors {
public:
    const Parameterization& GetParameterization() const;
    Parameterization& GetParameterization();
    void SetParameterization(const Parameterization& parameterization);
};

} // namespace Ykr::Crv
