/*
 * Queries the SDK in both directions, from an entity to integer tags and from a tag to entities.
 * ReceiveArray() hands each call a count and a pointer to fill in, and the caller's array takes
 * the result.
 */
#include <Ykr/Misc/PKMapper.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(PKMapper)

YkrStatus PKMapper::GetPKEntitiesFromYkrEntity(const Entity& entity, LongArray& tags) const {
    return ReceiveArray(tags, [&](std::uint32_t* count, int** found) {
        return Call(YkrMiscPKMapperGetPKEntitiesFromYkrEntity, GetId(), entity.GetId(), count, found);
    });
}

YkrStatus PKMapper::GetYkrEntitiesFromPKEntity(int tag, EntityArray& entities) const {
    return ReceiveArray(entities, [&](std::uint32_t* count, YkrHandle** found) {
        return Call(YkrMiscPKMapperGetYkrEntitiesFromPKEntity, GetId(), tag, count, found);
    });
}

} // namespace Ykr::Misc
