#include <Ykr/Surf/Cylindrical.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Cylindrical)

const Base& Cylindrical::GetBasisSurface() const { return CachedEntity<Base>(d, d->BasisSurface); }
Base& Cylindrical::GetBasisSurface() { return CachedEntity<Base>(d, d->BasisSurface); }
void Cylindrical::SetBasisSurface(const Base& surface) { StoreHandle(d, d->BasisSurface, surface); }

} // namespace Ykr::Surf
