#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>

namespace Ykr::Misc {

/// The correspondence between entities and the Parasolid tags that a translation made of them. It holds no structure.
/// Both queries replace the contents of their output whatever the status, and pass a null handle on to the SDK.
class YKR_API PKMapper final : public AbstractEntity {
    YKR_ENTITY(PKMapper)

public:
    YkrStatus GetPKEntitiesFromYkrEntity(const Entity& entity, LongArray& tags) const;
    YkrStatus GetYkrEntitiesFromPKEntity(int tag, EntityArray& entities) const;
};

} // namespace Ykr::Misc
