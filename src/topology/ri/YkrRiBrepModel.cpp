#include <Ykr/Ri/BrepModel.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(BrepModel)

signed char BrepModel::GetSolid() const { return d->Solid; }
void BrepModel::SetSolid(signed char solid) { d->Solid = ToFlag(solid); }

const Topo::BrepData& BrepModel::GetBrepData() const { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
Topo::BrepData& BrepModel::GetBrepData() { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
void BrepModel::SetBrepData(const Topo::BrepData& brepData) { StoreHandle(d, d->BrepData, brepData); }

YkrStatus BrepModel::Edit() { return Call(YkrRiBrepModelEdit, DataOf(*this), GetId()); }

} // namespace Ykr::Ri
