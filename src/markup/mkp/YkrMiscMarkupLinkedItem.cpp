#include <Ykr/Misc/Markup/LinkedItem.h>

#include <Ykr/Asm/ProductOccurrence.h>

#include "markup/Bindings.h"

namespace Ykr::Misc::Markup {

YKR_DEFINE_ENTITY(LinkedItem)

YkrBool LinkedItem::GetMarkupShowControl() const { return d->MarkupShowControl; }
void LinkedItem::SetMarkupShowControl(signed char markupShowControl) {
    d->MarkupShowControl = ToFlag(markupShowControl);
}

YkrBool LinkedItem::GetMarkupDeleteControl() const { return d->MarkupDeleteControl; }
void LinkedItem::SetMarkupDeleteControl(signed char markupDeleteControl) {
    d->MarkupDeleteControl = ToFlag(markupDeleteControl);
}

YkrBool LinkedItem::GetLeaderShowControl() const { return d->LeaderShowControl; }
void LinkedItem::SetLeaderShowControl(signed char leaderShowControl) {
    d->LeaderShowControl = ToFlag(leaderShowControl);
}

YkrBool LinkedItem::GetLeaderDeleteControl() const { return d->LeaderDeleteControl; }
void LinkedItem::SetLeaderDeleteControl(signed char leaderDeleteControl) {
    d->LeaderDeleteControl = ToFlag(leaderDeleteControl);
}

const Asm::ProductOccurrence& LinkedItem::GetTargetProductOccurrence() const {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
Asm::ProductOccurrence& LinkedItem::GetTargetProductOccurrence() {
    return CachedEntity<Asm::ProductOccurrence>(d, d->TargetProductOccurrence);
}
void LinkedItem::SetTargetProductOccurrence(const Asm::ProductOccurrence& target) {
    StoreHandle(d, d->TargetProductOccurrence, target);
}

const Entity& LinkedItem::GetReference() const { return CachedEntity<Entity>(d, d->Reference); }
Entity& LinkedItem::GetReference() { return CachedEntity<Entity>(d, d->Reference); }
void LinkedItem::SetReference(const Entity& reference) { StoreHandle(d, d->Reference, reference); }

} // namespace Ykr::Misc::Markup
