#include <Ykr/Drawing/FilledArea.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(FilledArea)

YkrEDrawingFilledAreaMode FilledArea::GetMode() const { return d->Mode; }
void FilledArea::SetMode(YkrEDrawingFilledAreaMode mode) { d->Mode = mode; }

unsigned int FilledArea::GetPatternIndex() const { return d->PatternIndex; }
void FilledArea::SetPatternIndex(unsigned int index) { d->PatternIndex = index; }

YkrBool FilledArea::GetIgnoreViewTransfo() const { return d->IgnoreViewTransfo; }
void FilledArea::SetIgnoreViewTransfo(signed char ignore) { d->IgnoreViewTransfo = ToFlag(ignore); }

const Crv::BaseArray& FilledArea::GetBoundaryCurves() const {
    return CachedArray<Crv::BaseArray>(d, d->BoundaryCurves);
}
Crv::BaseArray& FilledArea::GetBoundaryCurves() { return CachedArray<Crv::BaseArray>(d, d->BoundaryCurves); }
void FilledArea::SetBoundaryCurves(const Crv::BaseArray& curves) { StoreArray(d, d->BoundaryCurves, curves); }

} // namespace Ykr::Drawing
