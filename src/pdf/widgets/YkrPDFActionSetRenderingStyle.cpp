#include <Ykr/PDF/ActionSetRenderingStyle.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionSetRenderingStyle)

YkrPDFERenderingStyle ActionSetRenderingStyle::GetRenderingStyle() const { return d->RenderingStyle; }
void ActionSetRenderingStyle::SetRenderingStyle(YkrPDFERenderingStyle renderingStyle) {
    d->RenderingStyle = renderingStyle;
}

ActionSetRenderingStyle::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
