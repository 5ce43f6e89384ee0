#include <Ykr/PDF/Action.h>

#include <Ykr/PDF/ActionLaunchURL.h>
#include <Ykr/PDF/ActionPauseAnimation.h>
#include <Ykr/PDF/ActionResumeAnimation.h>
#include <Ykr/PDF/ActionSetRenderingStyle.h>
#include <Ykr/PDF/ActionSetView.h>
#include <Ykr/PDF/ActionStartAnimation.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(Action)

ActionLaunchURL Action::ToActionLaunchURL() const { return SharingCellOf<ActionLaunchURL>(*this); }
ActionPauseAnimation Action::ToActionPauseAnimation() const { return SharingCellOf<ActionPauseAnimation>(*this); }
ActionResumeAnimation Action::ToActionResumeAnimation() const { return SharingCellOf<ActionResumeAnimation>(*this); }
ActionSetRenderingStyle Action::ToActionSetRenderingStyle() const {
    return SharingCellOf<ActionSetRenderingStyle>(*this);
}
ActionSetView Action::ToActionSetView() const { return SharingCellOf<ActionSetView>(*this); }
ActionStartAnimation Action::ToActionStartAnimation() const { return SharingCellOf<ActionStartAnimation>(*this); }

} // namespace Ykr::PDF
