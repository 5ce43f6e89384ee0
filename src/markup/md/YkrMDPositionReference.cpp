#include <Ykr/MD/PositionReference.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(PositionReference)

const Misc::Markup::LinkedItem& PositionReference::GetLinkedItem() const {
    return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem);
}
Misc::Markup::LinkedItem& PositionReference::GetLinkedItem() {
    return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem);
}
void PositionReference::SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem) {
    StoreHandle(d, d->LinkedItem, linkedItem);
}

EYkrMDAnchorPointType PositionReference::GetAttachType() const { return d->AttachType; }
void PositionReference::SetAttachType(EYkrMDAnchorPointType attachType) { d->AttachType = attachType; }

const Vector2d& PositionReference::GetOffsetToReference() const {
    return CachedRecord<Vector2d>(d, d->OffsetToReference);
}
Vector2d& PositionReference::GetOffsetToReference() { return CachedRecord<Vector2d>(d, d->OffsetToReference); }
void PositionReference::SetOffsetToReference(const Vector2d& offsetToReference) {
    StoreRecord(d, d->OffsetToReference, offsetToReference);
}

} // namespace Ykr::MD
