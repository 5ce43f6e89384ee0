/*
 * Gives access to the list of UTF-8 strings that Feature::GetStringData asks the SDK to fill.
 */
#include <Ykr/FRM/StringData.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_VALUE(StringData)

const UTF8StringArray& StringData::GetStringValues() const { return CachedArray<UTF8StringArray>(d, d->Values); }
UTF8StringArray& StringData::GetStringValues() { return CachedArray<UTF8StringArray>(d, d->Values); }

} // namespace Ykr::FRM
