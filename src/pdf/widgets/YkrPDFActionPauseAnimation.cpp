#include <Ykr/PDF/ActionPauseAnimation.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionPauseAnimation)

ActionPauseAnimation::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
