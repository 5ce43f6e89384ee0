#include <Ykr/Drawing/ClipFrame.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(ClipFrame)

unsigned short ClipFrame::GetStyle() const { return d->Style; }
void ClipFrame::SetStyle(unsigned short style) { d->Style = style; }

YkrBool ClipFrame::GetDrawBound() const { return d->DrawBound; }
void ClipFrame::SetDrawBound(signed char drawBound) { d->DrawBound = ToFlag(drawBound); }

YkrBool ClipFrame::GetClipBound() const { return d->ClipBound; }
void ClipFrame::SetClipBound(signed char clipBound) { d->ClipBound = ToFlag(clipBound); }

YkrEDrawingClipFrameType ClipFrame::GetType() const { return d->Type; }
void ClipFrame::SetType(YkrEDrawingClipFrameType type) { d->Type = type; }

const Domain& ClipFrame::GetRectangularBox() const { return CachedRecord<Domain>(d, d->RectangularBox); }
Domain& ClipFrame::GetRectangularBox() { return CachedRecord<Domain>(d, d->RectangularBox); }
void ClipFrame::SetRectangularBox(const Domain& box) { StoreRecord(d, d->RectangularBox, box); }

const Crv::Base& ClipFrame::GetCurve() const { return CachedEntity<Crv::Base>(d, d->Curve); }
Crv::Base& ClipFrame::GetCurve() { return CachedEntity<Crv::Base>(d, d->Curve); }
void ClipFrame::SetCurve(const Crv::Base& curve) { StoreHandle(d, d->Curve, curve); }

} // namespace Ykr::Drawing
