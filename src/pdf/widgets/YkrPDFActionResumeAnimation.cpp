#include <Ykr/PDF/ActionResumeAnimation.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ActionResumeAnimation)

ActionResumeAnimation::operator Action() const { return SharingCellOf<Action>(*this); }

} // namespace Ykr::PDF
