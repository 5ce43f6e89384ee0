#include <Ykr/PDF/TargetEntity.h>

#include "assembly/Bindings.h"
#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(TargetEntity)

const Entity& TargetEntity::GetTarget() const { return CachedEntity<Entity>(d, d->Target); }
void TargetEntity::SetTarget(const Entity& target) { StoreHandle(d, d->Target, target); }

const Asm::ProductOccurrence& TargetEntity::GetFatherPO() const {
    return CachedEntity<Asm::ProductOccurrence>(d, d->FatherPO);
}
void TargetEntity::SetFatherPO(const Asm::ProductOccurrence& father) { StoreHandle(d, d->FatherPO, father); }

} // namespace Ykr::PDF
