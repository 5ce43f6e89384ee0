#include <Ykr/Markup/Balloon.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(Balloon)

UTF8String Balloon::GetUpText() const { return d->UpText; }
void Balloon::SetUpText(const UTF8String& upText) { StoreText(d, d->UpText, upText); }

UTF8String Balloon::GetDownText() const { return d->DownText; }
void Balloon::SetDownText(const UTF8String& downText) { StoreText(d, d->DownText, downText); }

EYkrMDBalloonShape Balloon::GetBalloonShape() const { return d->BalloonShape; }
void Balloon::SetBalloonShape(EYkrMDBalloonShape balloonShape) { d->BalloonShape = balloonShape; }

double Balloon::GetBallownSize() const { return d->BallownSize; }
void Balloon::SetBallownSize(double ballownSize) { d->BallownSize = ballownSize; }

const MD::TextPosition& Balloon::GetTextPosition() const { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
MD::TextPosition& Balloon::GetTextPosition() { return CachedEntity<MD::TextPosition>(d, d->TextPosition); }
void Balloon::SetTextPosition(const MD::TextPosition& textPosition) { StoreHandle(d, d->TextPosition, textPosition); }

const UTF8StringArray& Balloon::GetFileLinks() const { return CachedArray<UTF8StringArray>(d, d->FileLinks); }
UTF8StringArray& Balloon::GetFileLinks() { return CachedArray<UTF8StringArray>(d, d->FileLinks); }

const MD::TextProperties& Balloon::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& Balloon::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void Balloon::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
