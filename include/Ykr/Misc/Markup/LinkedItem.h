#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>

namespace Ykr::Misc::Markup {

/// Ties a piece of PMI to the entity that it concerns. Commit() creates it, and is refused once there is a handle.
class YKR_API LinkedItem final : public AbstractEntity {
    YKR_ENTITY(LinkedItem)

public:
    YkrBool GetMarkupShowControl() const;
    void SetMarkupShowControl(signed char markupShowControl);

    YkrBool GetMarkupDeleteControl() const;
    void SetMarkupDeleteControl(signed char markupDeleteControl);

    YkrBool GetLeaderShowControl() const;
    void SetLeaderShowControl(signed char leaderShowControl);

    YkrBool GetLeaderDeleteControl() const;
    void SetLeaderDeleteControl(signed char leaderDeleteControl);

    /// Without one, a wrapper with status -102.
    const Asm::ProductOccurrence& GetTargetProductOccurrence() const;
    Asm::ProductOccurrence& GetTargetProductOccurrence();
    void SetTargetProductOccurrence(const Asm::ProductOccurrence& target);

    /// Of any kind: build the class that fits its entity type on the same handle.
    const Entity& GetReference() const;
    Entity& GetReference();
    void SetReference(const Entity& reference);
};

} // namespace Ykr::Misc::Markup
