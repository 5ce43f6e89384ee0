#include <Ykr/Misc/EntityReference.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(EntityReference)

const Entity& EntityReference::GetEntity() const { return CachedEntity<Entity>(d, d->Entity); }
Entity& EntityReference::GetEntity() { return CachedEntity<Entity>(d, d->Entity); }
void EntityReference::SetEntity(const Entity& entity) { StoreHandle(d, d->Entity, entity); }

const Ri::CoordinateSystem& EntityReference::GetCoordinateSystem() const {
    return CachedEntity<Ri::CoordinateSystem>(d, d->CoordinateSystem);
}
Ri::CoordinateSystem& EntityReference::GetCoordinateSystem() {
    return CachedEntity<Ri::CoordinateSystem>(d, d->CoordinateSystem);
}
void EntityReference::SetCoordinateSystem(const Ri::CoordinateSystem& coordinateSystem) {
    StoreHandle(d, d->CoordinateSystem, coordinateSystem);
}

} // namespace Ykr::Misc
