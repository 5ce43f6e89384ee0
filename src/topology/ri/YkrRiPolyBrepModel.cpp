#include <Ykr/Ri/PolyBrepModel.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(PolyBrepModel)

signed char PolyBrepModel::GetIsClosed() const { return d->IsClosed; }
void PolyBrepModel::SetIsClosed(signed char isClosed) { d->IsClosed = ToFlag(isClosed); }

YkrStatus PolyBrepModel::Edit() { return Call(YkrRiPolyBrepModelEdit, DataOf(*this), GetId()); }

} // namespace Ykr::Ri
