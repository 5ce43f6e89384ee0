/*
 * Describes one connection of a feature by a link type, a target product occurrence and a
 * reference to an entity. Both targets are stored as handles in the record and handed out as
 * wrappers.
 */
#include <Ykr/FRM/FeatureLinkedItem.h>

#include <Ykr/Asm/ProductOccurrence.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_ENTITY(FeatureLinkedItem)

EYkrFRMLinkType FeatureLinkedItem::GetType() const { return d->Type; }
// Changing the type leaves the target and the reference as they were.
void FeatureLinkedItem::SetType(EYkrFRMLinkType type) { d->Type = type; }

const Asm::ProductOccurrence& FeatureLinkedItem::GetTargetProductOccurrence() const {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
Asm::ProductOccurrence& FeatureLinkedItem::GetTargetProductOccurrence() {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
void FeatureLinkedItem::SetTargetProductOccurrence(const Asm::ProductOccurrence& target) {
    StoreHandle(d, d->TargetProductOccurrence, target);
}

// Typed as the general Entity, so the static type does not tell a caller which kind of entity the
// link points to.
const Entity& FeatureLinkedItem::GetReference() const { return CachedEntity<Entity>(d, d->Reference); }
Entity& FeatureLinkedItem::GetReference() { return CachedEntity<Entity>(d, d->Reference); }
void FeatureLinkedItem::SetReference(const Entity& reference) { StoreHandle(d, d->Reference, reference); }

} // namespace Ykr::FRM
