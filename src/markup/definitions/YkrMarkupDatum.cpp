#include <Ykr/Markup/Datum.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Datum)

UTF8String Datum::GetUpText() const { return d->UpText; }
void Datum::SetUpText(const UTF8String& upText) { StoreText(d, d->UpText, upText); }

UTF8String Datum::GetDownText() const { return d->DownText; }
void Datum::SetDownText(const UTF8String& downText) { StoreText(d, d->DownText, downText); }

YkrBool Datum::GetTarget() const { return d->Target; }
void Datum::SetTarget(signed char target) { d->Target = ToFlag(target); }

YkrBool Datum::GetDiameter() const { return d->Diameter; }
void Datum::SetDiameter(signed char diameter) { d->Diameter = ToFlag(diameter); }

YkrBool Datum::GetIndividual() const { return d->Individual; }
void Datum::SetIndividual(signed char individual) { d->Individual = ToFlag(individual); }

const MD::TextProperties& Datum::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Datum::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Datum::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

UTF8String Datum::GetAboveText() const { return d->AboveText; }
void Datum::SetAboveText(const UTF8String& aboveText) { StoreText(d, d->AboveText, aboveText); }

UTF8String Datum::GetBelowText() const { return d->BelowText; }
void Datum::SetBelowText(const UTF8String& belowText) { StoreText(d, d->BelowText, belowText); }

UTF8String Datum::GetBeforeText() const { return d->BeforeText; }
void Datum::SetBeforeText(const UTF8String& beforeText) { StoreText(d, d->BeforeText, beforeText); }

UTF8String Datum::GetAfterText() const { return d->AfterText; }
void Datum::SetAfterText(const UTF8String& afterText) { StoreText(d, d->AfterText, afterText); }

} // namespace Ykr::Markup
