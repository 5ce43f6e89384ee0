#include <Ykr/Mkp/Definition.h>

#include "markup/Bindings.h"
#include "markup/MDBindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(Definition)

const MD::Position& Definition::GetAttach() const { return CachedEntity<MD::Position>(d, d->Attach); }
MD::Position& Definition::GetAttach() { return CachedEntity<MD::Position>(d, d->Attach); }
void Definition::SetAttach(const MD::Position& attach) { StoreHandle(d, d->Attach, attach); }

EYkrMDAnchorPointType Definition::GetAttachType() const { return d->AttachType; }
void Definition::SetAttachType(EYkrMDAnchorPointType attachType) { d->AttachType = attachType; }

double Definition::GetAttachAngle() const { return d->AttachAngle; }
void Definition::SetAttachAngle(double attachAngle) { d->AttachAngle = attachAngle; }

YkrBool Definition::GetDisplayParallelOnScreen() const { return d->DisplayParallelOnScreen; }
void Definition::SetDisplayParallelOnScreen(signed char displayParallelOnScreen) {
    d->DisplayParallelOnScreen = ToFlag(displayParallelOnScreen);
}

YkrBool Definition::GetZoomable() const { return d->Zoomable; }
void Definition::SetZoomable(signed char zoomable) { d->Zoomable = ToFlag(zoomable); }

YkrBool Definition::GetLeaderNotIntersectWithBox() const { return d->LeaderNotIntersectWithBox; }
void Definition::SetLeaderNotIntersectWithBox(signed char leaderNotIntersectWithBox) {
    d->LeaderNotIntersectWithBox = ToFlag(leaderNotIntersectWithBox);
}

YkrStatus Definition::PositionIsScreenLocation(YkrBool& isScreenLocation, MD::Position2D& position,
                                               Vector2d& offset) const {
    if (!IsLoaded()) // The position may hold what a run that goes on lent.
        return YkrStatusNotLoaded;
    // The outputs are filled apart and then taken over, so that the position's cached plane follows, and an offset
    // that views the position is not overwritten by it.
    YkrMDPosition2DData filledPosition = *DataOf(position);
    YkrVector2dData filledOffset = *DataOf(offset);
    const YkrStatus status =
        Call(YkrMarkupPositionIsScreenLocation, GetId(), &isScreenLocation, &filledPosition, &filledOffset);
    AdoptData(position, filledPosition);
    *DataOf(offset) = filledOffset;
    return status;
}

} // namespace Ykr::Mkp
