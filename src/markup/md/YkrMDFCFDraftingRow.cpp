#include <Ykr/MD/FCF/DraftingRow.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(DraftingRow)

EYkrGDTType DraftingRow::GetType() const { return d->Type; }
void DraftingRow::SetType(EYkrGDTType type) { d->Type = type; }

const UTF8StringArray& DraftingRow::GetTextsInBoxes() const { return CachedArray<UTF8StringArray>(d, d->TextsInBoxes); }
UTF8StringArray& DraftingRow::GetTextsInBoxes() { return CachedArray<UTF8StringArray>(d, d->TextsInBoxes); }

} // namespace Ykr::MD::FCF
