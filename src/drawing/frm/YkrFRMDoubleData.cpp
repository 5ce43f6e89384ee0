/*
 * Gives access to the list of doubles that Feature::GetDoubleData asks the SDK to fill.
 */
#include <Ykr/FRM/DoubleData.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_VALUE(DoubleData)

const DoubleArray& DoubleData::GetDoubleValues() const { return CachedArray<DoubleArray>(d, d->Values); }
DoubleArray& DoubleData::GetDoubleValues() { return CachedArray<DoubleArray>(d, d->Values); }

} // namespace Ykr::FRM
