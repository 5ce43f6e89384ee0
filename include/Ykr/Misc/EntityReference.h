#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>
#include <Ykr/Ri/CoordinateSystem.h>

namespace Ykr::Misc {

/// A reference to an entity of any type, with an optional coordinate system. Commit() creates the reference if there is
/// no handle, and changes it in place if there is one.
class YKR_API EntityReference final : public AbstractEntity {
    YKR_ENTITY(EntityReference)

public:
    const Entity& GetEntity() const;
    Entity& GetEntity();
    void SetEntity(const Entity& entity);

    const Ri::CoordinateSystem& GetCoordinateSystem() const;
    Ri::CoordinateSystem& GetCoordinateSystem();
    void SetCoordinateSystem(const Ri::CoordinateSystem& coordinateSystem);
};

} // namespace Ykr::Misc
