#include <Ykr/Topo/Loop.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Loop)

unsigned char Loop::GetOrientationWithSurface() const { return d->OrientationWithSurface; }
void Loop::SetOrientationWithSurface(unsigned char orientation) { d->OrientationWithSurface = orientation; }

const CoEdgeArray& Loop::GetCoEdges() const { return CachedArray<CoEdgeArray>(d, d->CoEdges); }
CoEdgeArray& Loop::GetCoEdges() { return CachedArray<CoEdgeArray>(d, d->CoEdges); }
void Loop::SetCoEdges(const CoEdgeArray& coEdges) { StoreArray(d, d->CoEdges, coEdges); }

} // namespace Ykr::Topo
