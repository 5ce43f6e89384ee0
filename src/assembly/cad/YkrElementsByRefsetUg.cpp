/*
 * Pairs the name of a reference set with a list of unsigned element numbers, as a value type used
 * in the lists of ProductOccurrenceDataUg.
 */
#include <Ykr/ElementsByRefsetUg.h>

#include "assembly/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(ElementsByRefsetUg)

UTF8String ElementsByRefsetUg::GetRefset() const { return d->Refset; }
void ElementsByRefsetUg::SetRefset(const UTF8String& name) { StoreText(d, d->Refset, name); }

const UnsignedLongArray& ElementsByRefsetUg::GetElements() const {
    return CachedArray<UnsignedLongArray>(d, d->Elements);
}
// The list is changed through this reference, as there is no setter for it.
UnsignedLongArray& ElementsByRefsetUg::GetElements() { return CachedArray<UnsignedLongArray>(d, d->Elements); }

} // namespace Ykr
