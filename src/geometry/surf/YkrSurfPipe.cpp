#include <Ykr/Surf/Pipe.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Pipe)

double Pipe::GetRadius() const { return d->Radius; }
void Pipe::SetRadius(double radius) { d->Radius = radius; }

const Crv::Base& Pipe::GetSpine() const { return CachedEntity<Crv::Base>(d, d->Spine); }
Crv::Base& Pipe::GetSpine() { return CachedEntity<Crv::Base>(d, d->Spine); }
void Pipe::SetSpine(const Crv::Base& curve) { StoreHandle(d, d->Spine, curve); }

const Crv::Base& Pipe::GetOrigin() const { return CachedEntity<Crv::Base>(d, d->Origin); }
Crv::Base& Pipe::GetOrigin() { return CachedEntity<Crv::Base>(d, d->Origin); }
void Pipe::SetOrigin(const Crv::Base& curve) { StoreHandle(d, d->Origin, curve); }

} // namespace Ykr::Surf
