#include <Ykr/Topo/Context.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Context)

char Context::GetBehaviour() const { return d->Behaviour; }
void Context::SetBehaviour(char behaviour) { d->Behaviour = behaviour; }

double Context::GetGranularity() const { return d->Granularity; }
void Context::SetGranularity(double granularity) { d->Granularity = granularity; }

double Context::GetTolerance() const { return d->Tolerance; }
void Context::SetTolerance(double tolerance) { d->Tolerance = tolerance; }

YkrBool Context::GetHaveSmallestFaceThickness() const { return d->HaveSmallestFaceThickness; }
void Context::SetHaveSmallestFaceThickness(signed char haveSmallestFaceThickness) {
    d->HaveSmallestFaceThickness = ToFlag(haveSmallestFaceThickness);
}

double Context::GetSmallestThickness() const { return d->SmallestThickness; }
void Context::SetSmallestThickness(double thickness) { d->SmallestThickness = thickness; }

YkrBool Context::GetHaveScale() const { return d->HaveScale; }
void Context::SetHaveScale(signed char haveScale) { d->HaveScale = ToFlag(haveScale); }

double Context::GetScale() const { return d->Scale; }
void Context::SetScale(double scale) { d->Scale = scale; }

} // namespace Ykr::Topo
