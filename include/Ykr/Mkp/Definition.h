#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Position.h>
#include <Ykr/MD/Position2D.h>
#include <Ykr/Sdk/Markup.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Mkp {

/// Where a markup of any type is attached, and how it is displayed. It is built on the handle of a Mkp::Markup. Setters
/// change only the local copy, and Commit() does nothing.
class YKR_API Definition final : public AbstractEntity {
    YKR_ENTITY(Definition)

public:
    const MD::Position& GetAttach() const;
    MD::Position& GetAttach();
    void SetAttach(const MD::Position& attach);

    EYkrMDAnchorPointType GetAttachType() const;
    void SetAttachType(EYkrMDAnchorPointType attachType);

    double GetAttachAngle() const;
    void SetAttachAngle(double attachAngle);

    YkrBool GetDisplayParallelOnScreen() const;
    void SetDisplayParallelOnScreen(signed char displayParallelOnScreen);

    YkrBool GetZoomable() const;
    void SetZoomable(signed char zoomable);

    YkrBool GetLeaderNotIntersectWithBox() const;
    void SetLeaderNotIntersectWithBox(signed char leaderNotIntersectWithBox);

    /// Asks whether the markup is placed on the screen, and where. The SDK writes over the outputs, also if it fails;
    /// while nothing is loaded, -201 comes back and the outputs stay as they are.
    YkrStatus PositionIsScreenLocation(YkrBool& isScreenLocation, MD::Position2D& position, Vector2d& offset) const;
};

} // namespace Ykr::Mkp
