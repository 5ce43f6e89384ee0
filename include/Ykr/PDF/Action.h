#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// What a button or a link does when it is activated. Every kind of action converts to it.
class YKR_API Action final : public AbstractEntity {
    YKR_ENTITY(Action)

public:
    /// @name Conversions
    /// The result shares this action's handle and shows the defaults of its class. The kind is not checked.
    /// @{
    ActionLaunchURL ToActionLaunchURL() const;
    ActionPauseAnimation ToActionPauseAnimation() const;
    ActionResumeAnimation ToActionResumeAnimation() const;
    ActionSetRenderingStyle ToActionSetRenderingStyle() const;
    ActionSetView ToActionSetView() const;
    ActionStartAnimation ToActionStartAnimation() const;
    /// @}
};

} // namespace Ykr::PDF
