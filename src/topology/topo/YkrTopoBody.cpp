#include <Ykr/Topo/Body.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Body)

unsigned char Body::GetBehaviour() const { return d->Behaviour; }
void Body::SetBehaviour(unsigned char behaviour) { d->Behaviour = behaviour; }

const Context& Body::GetContext() const { return CachedEntity<Context>(d, d->Context); }
Context& Body::GetContext() { return CachedEntity<Context>(d, d->Context); }
void Body::SetContext(const Context& context) { StoreHandle(d, d->Context, context); }

} // namespace Ykr::Topo
