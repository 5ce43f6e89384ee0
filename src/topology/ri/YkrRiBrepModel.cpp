#include <Ykr/Ri/BrepModel.h>

#include <Ykr/PhysicalProperties.h>
#include <Ykr/PlanarSection.h>
#include <Ykr/Ri/Set.h>
#include <Ykr/SewOptions.h>

#include "topology/OperationBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(BrepModel)

signed char BrepModel::GetSolid() const { return d->Solid; }
void BrepModel::SetSolid(signed char solid) { d->Solid = ToFlag(solid); }

const Topo::BrepData& BrepModel::GetBrepData() const { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
Topo::BrepData& BrepModel::GetBrepData() { return CachedEntity<Topo::BrepData>(d, d->BrepData); }
void BrepModel::SetBrepData(const Topo::BrepData& brepData) { StoreHandle(d, d->BrepData, brepData); }

YkrStatus BrepModel::Edit() { return Call(YkrRiBrepModelEdit, DataOf(*this), GetId()); }

YkrStatus BrepModel::ComputePlanarSection(const PlanarSection& plane, Set& section) {
    return FetchOnSuccess(section,
                          Call(YkrComputePlanarSectionOnRepresentationItem, GetId(), DataOf(plane), CellOf(section)));
}

YkrStatus BrepModel::ComputePhysicalProperties(const Vector3d& vector, PhysicalProperties& properties) const {
    return Call(YkrComputePhysicalProperties, GetId(), DataOf(vector), DataOf(properties));
}

YkrStatus BrepModel::Sew(const BrepModelArray& models, double tolerance, const SewOptions& options,
                         BrepModelArray& sewn) {
    return ReceiveArray(sewn, [&](std::uint32_t* count, YkrHandle** handles) {
        return Call(YkrSewBrep, ElementsCellOf(models), models.size(), tolerance, DataOf(options), handles, count);
    });
}

} // namespace Ykr::Ri
