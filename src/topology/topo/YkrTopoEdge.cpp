#include <Ykr/Topo/Edge.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Edge)

const Vertex& Edge::GetStartVertex() const { return CachedEntity<Vertex>(d, d->StartVertex); }
Vertex& Edge::GetStartVertex() { return CachedEntity<Vertex>(d, d->StartVertex); }
void Edge::SetStartVertex(const Vertex& vertex) { StoreHandle(d, d->StartVertex, vertex); }

const Vertex& Edge::GetEndVertex() const { return CachedEntity<Vertex>(d, d->EndVertex); }
Vertex& Edge::GetEndVertex() { return CachedEntity<Vertex>(d, d->EndVertex); }
void Edge::SetEndVertex(const Vertex& vertex) { StoreHandle(d, d->EndVertex, vertex); }

double Edge::GetTolerance() const { return d->Tolerance; }
void Edge::SetTolerance(double tolerance) { d->Tolerance = tolerance; }

} // namespace Ykr::Topo
