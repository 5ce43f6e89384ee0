#include <Ykr/Markup/Text.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Text)

const UTF8StringArray& Text::GetLines() const { return CachedArray<UTF8StringArray>(d, d->Lines); }
UTF8StringArray& Text::GetLines() { return CachedArray<UTF8StringArray>(d, d->Lines); }

const UTF8StringArray& Text::GetFileLinks() const { return CachedArray<UTF8StringArray>(d, d->FileLinks); }
UTF8StringArray& Text::GetFileLinks() { return CachedArray<UTF8StringArray>(d, d->FileLinks); }

double Text::GetWrappingWidth() const { return d->WrappingWidth; }
void Text::SetWrappingWidth(double wrappingWidth) { d->WrappingWidth = wrappingWidth; }

EYkrMarkupFrameType Text::GetFrameType() const { return d->FrameType; }
void Text::SetFrameType(EYkrMarkupFrameType frameType) { d->FrameType = frameType; }

EYkrLeaderAlignementType Text::GetLeaderAlignementType() const { return d->LeaderAlignementType; }
void Text::SetLeaderAlignementType(EYkrLeaderAlignementType leaderAlignementType) {
    d->LeaderAlignementType = leaderAlignementType;
}

const MD::TextProperties& Text::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Text::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Text::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

const MD::TextPosition& Text::GetTextPosition() const { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
MD::TextPosition& Text::GetTextPosition() { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
void Text::SetTextPosition(const MD::TextPosition& textPosition) { StoreHandle(d, d->TextPosition, textPosition); }

} // namespace Ykr::Markup
