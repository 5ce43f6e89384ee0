#include <Ykr/Surf/Plane.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Plane)

const Misc::CartesianTransformation& Plane::GetTrsf() const {
    return CachedRecord<Misc::CartesianTransformation>(d, d->Transformation);
}
Misc::CartesianTransformation& Plane::GetTrsf() {
    return CachedRecord<Misc::CartesianTransformation>(d, d->Transformation);
}
void Plane::SetTrsf(const Misc::CartesianTransformation& transformation) {
    StoreRecord(d, d->Transformation, transformation);
}

const UVParameterization& Plane::GetParam() const { return CachedRecord<UVParameterization>(d, d->UVParameterization); }
UVParameterization& Plane::GetParam() { return CachedRecord<UVParameterization>(d, d->UVParameterization); }
void Plane::SetParam(const UVParameterization& parameterization) {
    StoreRecord(d, d->UVParameterization, parameterization);
}

} // namespace Ykr::Surf
