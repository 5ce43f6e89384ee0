#include <Ykr/PDF/ActionSetRenderingStyle.h>

#include <Ykr/PDF/Annot3D.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionSetRenderingStyle)

const Annot3D& ActionSetRenderingStyle::GetAnnot3D() const { return CachedEntity<Annot3D>(d, d->Annot3D); }
void ActionSetRenderingStyle::SetAnnot3D(const Annot3D& annotation) { StoreHandle(d, d->Annot3D, annotation); }

YkrPDFERenderingStyle ActionSetRenderingStyle::GetRenderingStyle() const { return d->RenderingStyle; }
void ActionSetRenderingStyle::SetRenderingStyle(YkrPDFERenderingStyle renderingStyle) {
    d->RenderingStyle = renderingStyle;
}

ActionSetRenderingStyle::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
