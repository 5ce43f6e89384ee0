#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>
#include <Ykr/Sdk/FRM.h>

namespace Ykr::FRM {

/// A connection of a feature: a typed link to an entity and to a target product occurrence. Commit() does nothing, so
/// what the setters change stays in the wrapper until the next Fetch().
class YKR_API FeatureLinkedItem final : public AbstractEntity {
    YKR_ENTITY(FeatureLinkedItem)

public:
    EYkrFRMLinkType GetType() const;
    void SetType(EYkrFRMLinkType type);

    const Asm::ProductOccurrence& GetTargetProductOccurrence() const;
    Asm::ProductOccurrence& GetTargetProductOccurrence();
    void SetTargetProductOccurrence(const Asm::ProductOccurrence& target);

    const Entity& GetReference() const;
    Entity& GetReference();
    void SetReference(const Entity& reference);
};

} // namespace Ykr::FRM
