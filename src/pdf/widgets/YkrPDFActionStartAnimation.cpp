#include <Ykr/PDF/ActionStartAnimation.h>

#include <Ykr/PDF/Annot3D.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionStartAnimation)

const Annot3D& ActionStartAnimation::GetAnnot3D() const { return CachedEntity<Annot3D>(d, d->Annot3D); }
void ActionStartAnimation::SetAnnot3D(const Annot3D& annotation) { StoreHandle(d, d->Annot3D, annotation); }

UTF8String ActionStartAnimation::GetAnimName() const { return d->AnimName; }
void ActionStartAnimation::SetAnimName(const UTF8String& animName) { StoreText(d, d->AnimName, animName); }

int ActionStartAnimation::GetAnimIndex() const { return d->AnimIndex; }
void ActionStartAnimation::SetAnimIndex(int animIndex) { d->AnimIndex = animIndex; }

signed char ActionStartAnimation::GetIsNativeAnimation() const { return d->IsNativeAnimation; }
void ActionStartAnimation::SetIsNativeAnimation(signed char isNativeAnimation) {
    d->IsNativeAnimation = ToFlag(isNativeAnimation);
}

double ActionStartAnimation::GetStartTime() const { return d->StartTime; }
void ActionStartAnimation::SetStartTime(double startTime) { d->StartTime = startTime; }

double ActionStartAnimation::GetEndTime() const { return d->EndTime; }
void ActionStartAnimation::SetEndTime(double endTime) { d->EndTime = endTime; }

ActionStartAnimation::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
