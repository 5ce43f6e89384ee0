#pragma once

#include <Ykr/Asm/EntityFilterItem.h>
#include <Ykr/Asm/LayerFilterItem.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Asm {

/// Says which parts of a model a display shows, by layer and by entity. Commit() creates it, and is refused once there
/// is a handle.
class YKR_API Filter final : public AbstractEntity {
    YKR_ENTITY(Filter)

public:
    YkrBool GetIsActive() const;
    void SetIsActive(signed char active);

    const LayerFilterItem& GetLayerFilter() const;
    LayerFilterItem& GetLayerFilter();
    void SetLayerFilter(const LayerFilterItem& filter);

    const EntityFilterItem& GetEntityFilter() const;
    EntityFilterItem& GetEntityFilter();
    void SetEntityFilter(const EntityFilterItem& filter);
};

} // namespace Ykr::Asm
