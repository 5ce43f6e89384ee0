/*
 * Presents the JT data of a product occurrence: Create wraps the occurrence's handle, and a single
 * numeric field is then read and written in the structure behind d, unchecked.
 */
#include <Ykr/Asm/ProductOccurrenceDataJT.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataJT)

ProductOccurrenceDataJT ProductOccurrenceDataJT::Create(const ProductOccurrence& occurrence) {
    return ProductOccurrenceDataJT(occurrence.GetId());
}

unsigned short ProductOccurrenceDataJT::GetValidDisplayFields() const { return d->ValidDisplayFields; }
void ProductOccurrenceDataJT::SetValidDisplayFields(unsigned short fields) { d->ValidDisplayFields = fields; }

} // namespace Ykr::Asm
