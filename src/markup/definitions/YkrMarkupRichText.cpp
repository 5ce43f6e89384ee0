#include <Ykr/Markup/RichText.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(RichText)

const CharArray& RichText::GetRichText() const { return CachedArray<CharArray>(d, d->RichText); }
CharArray& RichText::GetRichText() { return CachedArray<CharArray>(d, d->RichText); }

const UTF8StringArray& RichText::GetFileLinks() const { return CachedArray<UTF8StringArray>(d, d->FileLinks); }
UTF8StringArray& RichText::GetFileLinks() { return CachedArray<UTF8StringArray>(d, d->FileLinks); }

double RichText::GetWrappingWidth() const { return d->WrappingWidth; }
void RichText::SetWrappingWidth(double wrappingWidth) { d->WrappingWidth = wrappingWidth; }

EYkrMarkupFrameType RichText::GetFrameType() const { return d->FrameType; }
void RichText::SetFrameType(EYkrMarkupFrameType frameType) { d->FrameType = frameType; }

EYkrLeaderAlignementType RichText::GetLeaderAlignementType() const { return d->LeaderAlignementType; }
void RichText::SetLeaderAlignementType(EYkrLeaderAlignementType leaderAlignementType) {
    d->LeaderAlignementType = leaderAlignementType;
}

const MD::TextPosition& RichText::GetTextPosition() const { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
MD::TextPosition& RichText::GetTextPosition() { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
void RichText::SetTextPosition(const MD::TextPosition& textPosition) { StoreHandle(d, d->TextPosition, textPosition); }

} // namespace Ykr::Markup
