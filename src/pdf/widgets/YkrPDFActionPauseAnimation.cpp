#include <Ykr/PDF/ActionPauseAnimation.h>

#include <Ykr/PDF/Annot3D.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionPauseAnimation)

const Annot3D& ActionPauseAnimation::GetAnnot3D() const { return CachedEntity<Annot3D>(d, d->Annot3D); }
void ActionPauseAnimation::SetAnnot3D(const Annot3D& annotation) { StoreHandle(d, d->Annot3D, annotation); }

ActionPauseAnimation::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
