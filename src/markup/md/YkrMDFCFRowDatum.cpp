#include <Ykr/MD/FCF/RowDatum.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(RowDatum)

UTF8String RowDatum::GetDatum() const { return d->Datum; }
void RowDatum::SetDatum(const UTF8String& datum) { StoreText(d, d->Datum, datum); }

EYkrMDGDTModifierType RowDatum::GetModifier() const { return d->Modifier; }
void RowDatum::SetModifier(EYkrMDGDTModifierType modifier) { d->Modifier = modifier; }

const RowDatum& RowDatum::GetNext() const { return CachedEntity<RowDatum>(d, d->Next); }
RowDatum& RowDatum::GetNext() { return CachedEntity<RowDatum>(d, d->Next); }
void RowDatum::SetNext(const RowDatum& next) { StoreHandle(d, d->Next, next); }

const Misc::Markup::LinkedItem& RowDatum::GetLinkedItem() const {
    return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem);
}
Misc::Markup::LinkedItem& RowDatum::GetLinkedItem() { return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem); }
void RowDatum::SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem) { StoreHandle(d, d->LinkedItem, linkedItem); }

} // namespace Ykr::MD::FCF
