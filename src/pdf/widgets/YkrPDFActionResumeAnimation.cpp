#include <Ykr/PDF/ActionResumeAnimation.h>

#include <Ykr/PDF/Annot3D.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionResumeAnimation)

const Annot3D& ActionResumeAnimation::GetAnnot3D() const { return CachedEntity<Annot3D>(d, d->Annot3D); }
void ActionResumeAnimation::SetAnnot3D(const Annot3D& annotation) { StoreHandle(d, d->Annot3D, annotation); }

ActionResumeAnimation::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
