/*
 * Presents the Inventor data of a product occurrence, reached through the occurrence's handle.
 * Scalars are read and written in the structure behind d, while the two identifier lists are
 * wrapped by CachedArray and changed through the reference it returns.
 */
#include <Ykr/Asm/ProductOccurrenceDataInv.h>

#include "assembly/Bindings.h"

#include <cstring>

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataInv)

ProductOccurrenceDataInv ProductOccurrenceDataInv::Create(const ProductOccurrence& occurrence) {
    // Wraps the existing occurrence's handle; no SDK entity is created.
    return ProductOccurrenceDataInv(occurrence.GetId());
}

YkrEProductOccurrenceTypeInv ProductOccurrenceDataInv::GetType() const { return d->Type; }
void ProductOccurrenceDataInv::SetType(YkrEProductOccurrenceTypeInv type) { d->Type = type; }

const int* ProductOccurrenceDataInv::GetCLSID() const { return d->CLSID; }
int* ProductOccurrenceDataInv::GetCLSID() { return d->CLSID; }
// Reads the full size of the field from clsid, which must therefore be non-null and long enough.
// Passing the object's own GetCLSID pointer is fine, as memmove permits overlap.
void ProductOccurrenceDataInv::SetCLSID(const int* clsid) { std::memmove(d->CLSID, clsid, sizeof d->CLSID); }

int ProductOccurrenceDataInv::GetNodeID() const { return d->NodeID; }
void ProductOccurrenceDataInv::SetNodeID(int node) { d->NodeID = node; }

const LongArray& ProductOccurrenceDataInv::GetOccurrenceID() const {
    return CachedArray<LongArray>(d, d->OccurrenceID);
}
// With no setter for this list, the non-const reference is the way to modify it; the same goes for
// FlexibleOccurrenceIDs.
LongArray& ProductOccurrenceDataInv::GetOccurrenceID() { return CachedArray<LongArray>(d, d->OccurrenceID); }

const LongArray& ProductOccurrenceDataInv::GetFlexibleOccurrenceIDs() const {
    return CachedArray<LongArray>(d, d->FlexibleOccurrenceIDs);
}
LongArray& ProductOccurrenceDataInv::GetFlexibleOccurrenceIDs() {
    return CachedArray<LongArray>(d, d->FlexibleOccurrenceIDs);
}

YkrBool ProductOccurrenceDataInv::GetIsSubstituted() const { return d->IsSubstituted; }
void ProductOccurrenceDataInv::SetIsSubstituted(signed char substituted) { d->IsSubstituted = ToFlag(substituted); }

} // namespace Ykr::Asm
