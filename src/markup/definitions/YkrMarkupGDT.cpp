#include <Ykr/Markup/GDT.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(GDT)

UTF8String GDT::GetAboveText() const { return d->AboveText; }
void GDT::SetAboveText(const UTF8String& aboveText) { StoreText(d, d->AboveText, aboveText); }

UTF8String GDT::GetBelowText() const { return d->BelowText; }
void GDT::SetBelowText(const UTF8String& belowText) { StoreText(d, d->BelowText, belowText); }

UTF8String GDT::GetBeforeText() const { return d->BeforeText; }
void GDT::SetBeforeText(const UTF8String& beforeText) { StoreText(d, d->BeforeText, beforeText); }

UTF8String GDT::GetAfterText() const { return d->AfterText; }
void GDT::SetAfterText(const UTF8String& afterText) { StoreText(d, d->AfterText, afterText); }

const MD::ToleranceArray& GDT::GetMarkupTolerances() const {
    return CachedArray<MD::ToleranceArray>(d, d->MarkupTolerances);
}
MD::ToleranceArray& GDT::GetMarkupTolerances() { return CachedArray<MD::ToleranceArray>(d, d->MarkupTolerances); }
void GDT::SetMarkupTolerances(const MD::ToleranceArray& markupTolerances) {
    StoreArray(d, d->MarkupTolerances, markupTolerances);
}

const MD::TextProperties& GDT::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& GDT::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void GDT::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
