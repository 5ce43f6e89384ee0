#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/EntityReference.h>

namespace Ykr::Asm {

/// The entities that a filter includes or excludes.
class YKR_API EntityFilterItem final {
    YKR_VALUE(EntityFilterItem)

public:
    YkrBool GetIsInclusive() const;
    void SetIsInclusive(signed char inclusive);

    const Misc::EntityReferenceArray& GetEntities() const;
    Misc::EntityReferenceArray& GetEntities();
    void SetEntities(const Misc::EntityReferenceArray& entities);

    /// Whether no entity is listed.
    bool IsEmpty() const;
};

} // namespace Ykr::Asm
