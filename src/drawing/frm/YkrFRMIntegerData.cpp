/*
 * Gives access to the list of integers that Feature::GetIntegerData asks the SDK to fill.
 */
#include <Ykr/FRM/IntegerData.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_VALUE(IntegerData)

const LongArray& IntegerData::GetLongValues() const { return CachedArray<LongArray>(d, d->Values); }
LongArray& IntegerData::GetLongValues() { return CachedArray<LongArray>(d, d->Values); }

} // namespace Ykr::FRM
