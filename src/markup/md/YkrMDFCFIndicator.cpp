#include <Ykr/MD/FCF/Indicator.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(Indicator)

EYkrFCFIndicatorType Indicator::GetType() const { return d->Type; }
void Indicator::SetType(EYkrFCFIndicatorType type) { d->Type = type; }

EYkrFCFIndicatorSymbol Indicator::GetSymbol() const { return d->Symbol; }
void Indicator::SetSymbol(EYkrFCFIndicatorSymbol symbol) { d->Symbol = symbol; }

const RowDatum& Indicator::GetDatum() const { return CachedEntity<RowDatum>(d, d->Datum); }
RowDatum& Indicator::GetDatum() { return CachedEntity<RowDatum>(d, d->Datum); }
void Indicator::SetDatum(const RowDatum& datum) { StoreHandle(d, d->Datum, datum); }

} // namespace Ykr::MD::FCF
