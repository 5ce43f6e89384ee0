/*
 * Implements a section face as a number of loops, each with a row of curve indexes and a row of
 * curve orientations.
 */
#include <Ykr/HLR/SectionFace.h>

#include "topology/OperationBindings.h"

namespace Ykr::HLR {

YKR_DEFINE_VALUE(SectionFace)

unsigned int SectionFace::GetNbLoop() const { return d->LoopCount; }
// LoopCount is the bound given to CheckedElement: with 3 loops, the valid numbers are 0 to 2.
unsigned int SectionFace::GetLoopSize(unsigned int loop) const {
    return CheckedElement(d->LoopSizes, d->LoopCount, loop);
}

// The loop number picks the row, here as in GetCurveOrientations.
const UnsignedLongArray& SectionFace::GetCurveIndexes(unsigned int loop) const {
    return CachedRow<UnsignedLongArray>(d, d->CurveIndexes, loop);
}
UnsignedLongArray& SectionFace::GetCurveIndexes(unsigned int loop) {
    return CachedRow<UnsignedLongArray>(d, d->CurveIndexes, loop);
}

const BoolArray& SectionFace::GetCurveOrientations(unsigned int loop) const {
    return CachedRow<BoolArray>(d, d->CurveOrientations, loop);
}
BoolArray& SectionFace::GetCurveOrientations(unsigned int loop) {
    return CachedRow<BoolArray>(d, d->CurveOrientations, loop);
}

} // namespace Ykr::HLR
