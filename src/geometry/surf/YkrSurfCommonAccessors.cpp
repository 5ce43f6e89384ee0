#include <Ykr/Surf/CommonAccessors.h>

#include <Ykr/Surf/Blend01.h>
#include <Ykr/Surf/Blend02.h>
#include <Ykr/Surf/Blend03.h>
#include <Ykr/Surf/Cone.h>
#include <Ykr/Surf/Cylinder.h>
#include <Ykr/Surf/Cylindrical.h>
#include <Ykr/Surf/Extrusion.h>
#include <Ykr/Surf/FromCurves.h>
#include <Ykr/Surf/Offset.h>
#include <Ykr/Surf/Pipe.h>
#include <Ykr/Surf/Revolution.h>
#include <Ykr/Surf/Ruled.h>
#include <Ykr/Surf/Sphere.h>
#include <Ykr/Surf/Torus.h>
#include <Ykr/Surf/Transform.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

template <class Derived> const Misc::CartesianTransformation& CommonAccessors<Derived>::GetTransformation() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Misc::CartesianTransformation>(d, d->Transformation);
}

template <class Derived> Misc::CartesianTransformation& CommonAccessors<Derived>::GetTransformation() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<Misc::CartesianTransformation>(d, d->Transformation);
}

template <class Derived>
void CommonAccessors<Derived>::SetTransformation(const Misc::CartesianTransformation& transformation) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreRecord(d, d->Transformation, transformation);
}

template <class Derived> const UVParameterization& CommonAccessors<Derived>::GetUVParameterization() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<UVParameterization>(d, d->UVParameterization);
}

template <class Derived> UVParameterization& CommonAccessors<Derived>::GetUVParameterization() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedRecord<UVParameterization>(d, d->UVParameterization);
}

template <class Derived>
void CommonAccessors<Derived>::SetUVParameterization(const UVParameterization& parameterization) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreRecord(d, d->UVParameterization, parameterization);
}

template class CommonAccessors<Blend01>;
template class CommonAccessors<Blend02>;
template class CommonAccessors<Blend03>;
template class CommonAccessors<Cone>;
template class CommonAccessors<Cylinder>;
template class CommonAccessors<Cylindrical>;
template class CommonAccessors<Extrusion>;
template class CommonAccessors<FromCurves>;
template class CommonAccessors<Offset>;
template class CommonAccessors<Pipe>;
template class CommonAccessors<Revolution>;
template class CommonAccessors<Ruled>;
template class CommonAccessors<Sphere>;
template class CommonAccessors<Torus>;
template class CommonAccessors<Transform>;

} // namespace Ykr::Surf
