#include <Ykr/Topo/CoEdge.h>

#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Topo/Loop.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(CoEdge)

unsigned char CoEdge::GetOrientationWithLoop() const { return d->OrientationWithLoop; }
void CoEdge::SetOrientationWithLoop(unsigned char orientation) { d->OrientationWithLoop = orientation; }

unsigned char CoEdge::GetOrientationUVWithLoop() const { return d->OrientationUVWithLoop; }
void CoEdge::SetOrientationUVWithLoop(unsigned char orientation) { d->OrientationUVWithLoop = orientation; }

const Edge& CoEdge::GetEdge() const { return CachedEntity<Edge>(d, d->Edge); }
Edge& CoEdge::GetEdge() { return CachedEntity<Edge>(d, d->Edge); }
void CoEdge::SetEdge(const Edge& edge) { StoreHandle(d, d->Edge, edge); }

const Crv::Base& CoEdge::GetUVCurve() const { return CachedEntity<Crv::Base>(d, d->UVCurve); }
Crv::Base& CoEdge::GetUVCurve() { return CachedEntity<Crv::Base>(d, d->UVCurve); }
void CoEdge::SetUVCurve(const Crv::Base& curve) { StoreHandle(d, d->UVCurve, curve); }

const CoEdge& CoEdge::GetNeighbor() const { return CachedEntity<CoEdge>(d, d->Neighbor); }
CoEdge& CoEdge::GetNeighbor() { return CachedEntity<CoEdge>(d, d->Neighbor); }
void CoEdge::SetNeighbor(const CoEdge& neighbor) { StoreHandle(d, d->Neighbor, neighbor); }

YkrStatus CoEdge::GetLoop(Loop& loop) {
    return FetchOnSuccess(loop, Call(YkrTopoCoedgeGetLoop, GetId(), CellOf(loop)));
}

YkrStatus CoEdge::GetCurveAsAnalytics(double tolerance, Crv::Base& curve, YkrEAnalyticType& analyticType) {
    return Call(YkrGetCurveAsAnalyticFromCoEdge, GetId(), tolerance, CellOf(curve), &analyticType);
}

YkrStatus CoEdge::SimplifyCurveWithAnalytics(double tolerance, const EntityTypeArray& types, Crv::Base& curve,
                                             YkrEAnalyticType& analyticType) const {
    return Call(YkrSimplifyCurveWithAnalyticsFromCoEdge, GetId(), tolerance, types.size(), ElementsOf(types),
                CellOf(curve), &analyticType);
}

} // namespace Ykr::Topo
