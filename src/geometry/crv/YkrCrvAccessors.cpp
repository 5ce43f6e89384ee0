/*
 * Implements the accessors shared by the curve classes: the 2D flag, the transformation and the
 * parameterization. Each accessor class is a template over the curve that inherits from it, and
 * its methods go through CurveOf to reach that curve's private data. The transformation is offered
 * under two spellings, Trsf and Transformation, both backed by the field Trsf; the
 * parameterization likewise has Param and Parameterization over the field Param. The explicit
 * instantiations at the end decide which curve gets which spelling.
 */
#include <Ykr/Crv/Accessors.h>

#include <Ykr/Crv/Blend02Boundary.h>
#include <Ykr/Crv/Circle.h>
#include <Ykr/Crv/Composite.h>
#include <Ykr/Crv/Ellipse.h>
#include <Ykr/Crv/Equation.h>
#include <Ykr/Crv/Helix.h>
#include <Ykr/Crv/Hyperbola.h>
#include <Ykr/Crv/Intersection.h>
#include <Ykr/Crv/Line.h>
#include <Ykr/Crv/Offset.h>
#include <Ykr/Crv/OnSurf.h>
#include <Ykr/Crv/Parabola.h>
#include <Ykr/Crv/PolyLine.h>
#include <Ykr/Crv/Transform.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {
namespace {

// Casts the mix-in down to the curve that inherits from it and returns that curve's private data.
// MixIn is deduced from the argument, so one helper serves all five accessor templates. The
// static_cast is unchecked and valid only when the object really is a Curve, so a MixIn<Curve>
// must not exist on its own.
template <template <class> class MixIn, class Curve> const auto& CurveOf(const MixIn<Curve>& accessors) {
    return PrivateOf(static_cast<const Curve&>(accessors));
}

// Takes const private data yet returns a mutable reference, so const and non-const getters can
// share it; the const getters add const back through their return type.
template <class Private> Misc::CartesianTransformation& CachedTrsf(const Private& d) {
    return CachedRecord<Misc::CartesianTransformation>(d, d->Trsf);
}

template <class Private> Parameterization& CachedParam(const Private& d) {
    return CachedRecord<Parameterization>(d, d->Param);
}

} // namespace

template <class Curve> signed char Is2DAccessors<Curve>::GetIs2D() const { return CurveOf(*this)->Is2D; }
// The const reference from CurveOf does not make the data behind the arrow const, so the setter
// can assign through it. GetIs2D later returns what ToFlag made of the argument.
template <class Curve> void Is2DAccessors<Curve>::SetIs2D(signed char is2D) { CurveOf(*this)->Is2D = ToFlag(is2D); }

template <class Curve> const Misc::CartesianTransformation& TrsfAccessors<Curve>::GetTrsf() const {
    return CachedTrsf(CurveOf(*this));
}
template <class Curve> Misc::CartesianTransformation& TrsfAccessors<Curve>::GetTrsf() {
    return CachedTrsf(CurveOf(*this));
}
template <class Curve> void TrsfAccessors<Curve>::SetTrsf(const Misc::CartesianTransformation& transformation) {
    const auto& d = CurveOf(*this);
    StoreRecord(d, d->Trsf, transformation);
}

template <class Curve> const Misc::CartesianTransformation& TransformationAccessors<Curve>::GetTransformation() const {
    return CachedTrsf(CurveOf(*this));
}
template <class Curve> Misc::CartesianTransformation& TransformationAccessors<Curve>::GetTransformation() {
    return CachedTrsf(CurveOf(*this));
}
// Writes the same slot as TrsfAccessors::SetTrsf; only the public name differs.
template <class Curve>
void TransformationAccessors<Curve>::SetTransformation(const Misc::CartesianTransformation& transformation) {
    const auto& d = CurveOf(*this);
    StoreRecord(d, d->Trsf, transformation);
}

template <class Curve> const Parameterization& ParamAccessors<Curve>::GetParam() const {
    return CachedParam(CurveOf(*this));
}
template <class Curve> Parameterization& ParamAccessors<Curve>::GetParam() { return CachedParam(CurveOf(*this)); }
template <class Curve> void ParamAccessors<Curve>::SetParam(const Parameterization& parameterization) {
    const auto& d = CurveOf(*this);
    StoreRecord(d, d->Param, parameterization);
}

template <class Curve> const Parameterization& ParameterizationAccessors<Curve>::GetParameterization() const {
    return CachedParam(CurveOf(*this));
}
template <class Curve> Parameterization& ParameterizationAccessors<Curve>::GetParameterization() {
    return CachedParam(CurveOf(*this));
}
template <class Curve>
void ParameterizationAccessors<Curve>::SetParameterization(const Parameterization& parameterization) {
    const auto& d = CurveOf(*this);
    StoreRecord(d, d->Param, parameterization);
}

// The member functions are defined in this source file, so other translation units can link to
// them only for the curves instantiated here. A new curve needs its header included above and a
// line in each group it uses, placed after the definitions.
template class Is2DAccessors<Blend02Boundary>;
template class Is2DAccessors<Circle>;
template class Is2DAccessors<Composite>;
template class Is2DAccessors<Ellipse>;
template class Is2DAccessors<Equation>;
template class Is2DAccessors<Helix>;
template class Is2DAccessors<Hyperbola>;
template class Is2DAccessors<Intersection>;
template class Is2DAccessors<Line>;
template class Is2DAccessors<Offset>;
template class Is2DAccessors<OnSurf>;
template class Is2DAccessors<Parabola>;
template class Is2DAccessors<PolyLine>;
template class Is2DAccessors<Transform>;

template class TrsfAccessors<Circle>;
template class TrsfAccessors<Composite>;
template class TrsfAccessors<Ellipse>;
template class TrsfAccessors<Helix>;
template class TrsfAccessors<Hyperbola>;
template class TrsfAccessors<Line>;
template class TrsfAccessors<Parabola>;
template class TrsfAccessors<PolyLine>;

// These six curves are exactly the ones absent from the TrsfAccessors group, so each curve has one
// spelling.
template class TransformationAccessors<Blend02Boundary>;
template class TransformationAccessors<Equation>;
template class TransformationAccessors<Intersection>;
template class TransformationAccessors<Offset>;
template class TransformationAccessors<OnSurf>;
template class TransformationAccessors<Transform>;

template class ParamAccessors<Blend02Boundary>;
template class ParamAccessors<Circle>;
template class ParamAccessors<Composite>;
template class ParamAccessors<Ellipse>;
template class ParamAccessors<Equation>;
template class ParamAccessors<Helix>;
template class ParamAccessors<Hyperbola>;
template class ParamAccessors<Line>;
template class ParamAccessors<Parabola>;
template class ParamAccessors<PolyLine>;

// The split differs from the transformation one: Blend02Boundary and Equation pair
// GetTransformation with GetParam, while these four use the long name for both.
template class ParameterizationAccessors<Intersection>;
template class ParameterizationAccessors<Offset>;
template class ParameterizationAccessors<OnSurf>;
template class ParameterizationAccessors<Transform>;

} // namespace Ykr::Crv
