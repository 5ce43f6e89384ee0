#include <Ykr/PDF/ActionSetView.h>

#include <Ykr/PDF/Annot3D.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionSetView)

const Annot3D& ActionSetView::GetAnnot3D() const { return CachedEntity<Annot3D>(d, d->Annot3D); }
void ActionSetView::SetAnnot3D(const Annot3D& annotation) { StoreHandle(d, d->Annot3D, annotation); }

UTF8String ActionSetView::GetViewName() const { return d->ViewName; }
void ActionSetView::SetViewName(const UTF8String& viewName) { StoreText(d, d->ViewName, viewName); }

unsigned int ActionSetView::GetViewIndex() const { return d->ViewIndex; }
void ActionSetView::SetViewIndex(unsigned int viewIndex) { d->ViewIndex = viewIndex; }

signed char ActionSetView::GetAnimate() const { return d->Animate; }
void ActionSetView::SetAnimate(signed char animate) { d->Animate = ToFlag(animate); }

ActionSetView::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
