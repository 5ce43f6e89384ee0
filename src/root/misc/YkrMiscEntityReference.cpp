#include <Ykr/Misc/EntityReference.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(EntityReference)

const Entity& EntityReference::GetEntity() const { return CachedEntity<Entity>(d, d->Entity); }
Entity& EntityReference::GetEntity() { return CachedEntity<Entity>(d, d->Entity); }
void EntityReference::SetEntity(const Entity& entity) { StoreHandle(d, d->Entity, entity); }

} // namespace Ykr::Misc
