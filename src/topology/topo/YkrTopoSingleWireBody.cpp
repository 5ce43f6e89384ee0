#include <Ykr/Topo/SingleWireBody.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(SingleWireBody)

const WireEdge& SingleWireBody::GetWireEdge() const { return CachedEntity<WireEdge>(d, d->WireEdge); }
WireEdge& SingleWireBody::GetWireEdge() { return CachedEntity<WireEdge>(d, d->WireEdge); }
void SingleWireBody::SetWireEdge(const WireEdge& wireEdge) { StoreHandle(d, d->WireEdge, wireEdge); }

} // namespace Ykr::Topo
