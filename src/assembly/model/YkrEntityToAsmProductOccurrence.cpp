/*
 * Turns an entity into a product occurrence that shares its cell.
 */
#include <Ykr/Entity.h>

#include <Ykr/Asm/ProductOccurrence.h>

#include "assembly/Bindings.h"

namespace Ykr {

Asm::ProductOccurrence Entity::ToAsmProductOccurrence() const { return SharingCellOf<Asm::ProductOccurrence>(*this); }

} // namespace Ykr
