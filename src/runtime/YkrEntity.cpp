#include <Ykr/Entity.h>

#include <Ykr/BoundingBox.h>
#include <Ykr/Sdk/EntryPoints/Entity.h>
#include <Ykr/Sdk/EntryPoints/Misc.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_ENTITY(Entity)

YkrStatus Entity::GetFromIndex(unsigned int index, YkrEEntityType type, Entity& entity) {
    return ReceiveEntity(entity,
                         [&](YkrHandle* found) { return Call(YkrMiscPointerFromIndexGet, index, type, found); });
}

YkrEEntityType Entity::GetEntityType() const { return EntityTypeOf(*this); }

bool Entity::IsBaseType() const { return Call(YkrEntityIsBaseType, GetId()) != 0; }

bool Entity::IsBaseWithGraphicsType() const { return Call(YkrEntityIsBaseWithGraphicsType, GetId()) != 0; }

YkrStatus Entity::GetBoundingBox(BoundingBox& box) const { return Call(YkrMiscGetBoundingBox, GetId(), DataOf(box)); }

YkrEEntityType EntityTypeOf(const AbstractEntity& entity) {
    YkrEEntityType type = YkrEntityTypeUnknown;
    Call(YkrEntityGetType, entity.GetId(), &type);
    return type;
}

} // namespace Ykr
