#include <Ykr/Topo/Face.h>

#include <Ykr/FaceUVPointInsideManager.h>
#include <Ykr/Sdk/EntryPoints/General.h>
#include <Ykr/Topo/Context.h>

#include "topology/OperationBindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Face)

const Surf::Base& Face::GetSurface() const { return CachedEntity<Surf::Base>(d, d->Surface); }
Surf::Base& Face::GetSurface() { return CachedEntity<Surf::Base>(d, d->Surface); }
void Face::SetSurface(const Surf::Base& surface) { StoreHandle(d, d->Surface, surface); }

YkrBool Face::GetHasTrimDomain() const { return d->HasTrimDomain; }
void Face::SetHasTrimDomain(signed char hasTrimDomain) { d->HasTrimDomain = ToFlag(hasTrimDomain); }

const Domain& Face::GetSurfaceDomain() const { return CachedRecord<Domain>(d, d->SurfaceDomain); }
Domain& Face::GetSurfaceDomain() { return CachedRecord<Domain>(d, d->SurfaceDomain); }
void Face::SetSurfaceDomain(const Domain& domain) { StoreRecord(d, d->SurfaceDomain, domain); }

const LoopArray& Face::GetLoops() const { return CachedArray<LoopArray>(d, d->Loops); }
LoopArray& Face::GetLoops() { return CachedArray<LoopArray>(d, d->Loops); }
void Face::SetLoops(const LoopArray& loops) { StoreArray(d, d->Loops, loops); }

unsigned int Face::GetOuterLoopIndex() const { return d->OuterLoopIndex; }
void Face::SetOuterLoopIndex(unsigned int index) { d->OuterLoopIndex = index; }

double Face::GetTolerance() const { return d->Tolerance; }
void Face::SetTolerance(double tolerance) { d->Tolerance = tolerance; }

YkrStatus Face::ComputeFaceArea(const Context& context, double& area) {
    return Call(YkrComputeFaceArea, GetId(), context.GetId(), &area);
}

YkrStatus Face::UVPointInside(const FaceUVPointInsideManager& manager, const Vector2d& point, double tolerance,
                              unsigned char& classification) {
    return Call(YkrFaceUVPointInside, manager.GetId(), GetId(), DataOf(point), tolerance, &classification);
}

} // namespace Ykr::Topo
