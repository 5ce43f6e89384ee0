#include <Ykr/Ri/PolyBrepModel.h>

#include <Ykr/PhysicalProperties.h>

#include "topology/OperationBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(PolyBrepModel)

signed char PolyBrepModel::GetIsClosed() const { return d->IsClosed; }
void PolyBrepModel::SetIsClosed(signed char isClosed) { d->IsClosed = ToFlag(isClosed); }

YkrStatus PolyBrepModel::Edit() { return Call(YkrRiPolyBrepModelEdit, DataOf(*this), GetId()); }

YkrStatus PolyBrepModel::ComputePhysicalProperties(const Vector3d& vector, PhysicalProperties& properties) const {
    return Call(YkrComputePolyBrepPhysicalProperties, GetId(), DataOf(vector), DataOf(properties));
}

} // namespace Ykr::Ri
