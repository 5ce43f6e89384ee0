#include <Ykr/Surf/Transform.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Transform)

const Math::Fct3D& Transform::GetTransfo() const { return CachedEntity<Math::Fct3D>(d, d->Transfo); }
Math::Fct3D& Transform::GetTransfo() { return CachedEntity<Math::Fct3D>(d, d->Transfo); }
void Transform::SetTransfo(const Math::Fct3D& function) { StoreHandle(d, d->Transfo, function); }

const Base& Transform::GetBasisSurf() const { return CachedEntity<Base>(d, d->BasisSurf); }
Base& Transform::GetBasisSurf() { return CachedEntity<Base>(d, d->BasisSurf); }
void Transform::SetBasisSurf(const Base& surface) { StoreHandle(d, d->BasisSurf, surface); }

} // namespace Ykr::Surf
