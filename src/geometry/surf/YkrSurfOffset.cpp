#include <Ykr/Surf/Offset.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Offset)

const Base& Offset::GetBasisSurf() const { return CachedEntity<Base>(d, d->BasisSurf); }
Base& Offset::GetBasisSurf() { return CachedEntity<Base>(d, d->BasisSurf); }
void Offset::SetBasisSurf(const Base& surface) { StoreHandle(d, d->BasisSurf, surface); }

double Offset::GetOffset() const { return d->Offset; }
void Offset::SetOffset(double distance) { d->Offset = distance; }

} // namespace Ykr::Surf
