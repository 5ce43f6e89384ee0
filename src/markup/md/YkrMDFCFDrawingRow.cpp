#include <Ykr/MD/FCF/DrawingRow.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(DrawingRow)

EYkrGDTType DrawingRow::GetType() const { return d->Type; }
void DrawingRow::SetType(EYkrGDTType type) { d->Type = type; }

UTF8String DrawingRow::GetValue() const { return d->Value; }
void DrawingRow::SetValue(const UTF8String& value) { StoreText(d, d->Value, value); }

const ToleranceValue& DrawingRow::GetSemanticValue() const { return CachedEntity<ToleranceValue>(d, d->SemanticValue); }
ToleranceValue& DrawingRow::GetSemanticValue() { return CachedEntity<ToleranceValue>(d, d->SemanticValue); }
void DrawingRow::SetSemanticValue(const ToleranceValue& semanticValue) {
    StoreHandle(d, d->SemanticValue, semanticValue);
}

const RowDatum& DrawingRow::GetPrimary() const { return CachedEntity<RowDatum>(d, d->Primary); }
RowDatum& DrawingRow::GetPrimary() { return CachedEntity<RowDatum>(d, d->Primary); }
void DrawingRow::SetPrimary(const RowDatum& primary) { StoreHandle(d, d->Primary, primary); }

const RowDatum& DrawingRow::GetSecondary() const { return CachedEntity<RowDatum>(d, d->Secondary); }
RowDatum& DrawingRow::GetSecondary() { return CachedEntity<RowDatum>(d, d->Secondary); }
void DrawingRow::SetSecondary(const RowDatum& secondary) { StoreHandle(d, d->Secondary, secondary); }

const RowDatum& DrawingRow::GetTertiary() const { return CachedEntity<RowDatum>(d, d->Tertiary); }
RowDatum& DrawingRow::GetTertiary() { return CachedEntity<RowDatum>(d, d->Tertiary); }
void DrawingRow::SetTertiary(const RowDatum& tertiary) { StoreHandle(d, d->Tertiary, tertiary); }

} // namespace Ykr::MD::FCF
