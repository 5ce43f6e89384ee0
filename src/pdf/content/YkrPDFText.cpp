#include <Ykr/PDF/Text.h>

#include <Ykr/PDF/Document.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Text)

Text::Text(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String Text::GetText() const { return d->Text; }
void Text::SetText(const UTF8String& text) { StoreText(d, d->Text, text); }

UTF8String Text::GetFontName() const { return d->FontName; }
void Text::SetFontName(const UTF8String& fontName) { StoreText(d, d->FontName, fontName); }

UTF8String Text::GetEncodingName() const { return d->EncodingName; }
void Text::SetEncodingName(const UTF8String& encodingName) { StoreText(d, d->EncodingName, encodingName); }

YkrPDFELanguage Text::GetLanguage() const { return d->Language; }
void Text::SetLanguage(YkrPDFELanguage language) { d->Language = language; }

int Text::GetFontSize() const { return d->FontSize; }
void Text::SetFontSize(int fontSize) { d->FontSize = fontSize; }

const RgbColor& Text::GetColor() const { return CachedRecord<RgbColor>(d, d->Color); }
RgbColor& Text::GetColor() { return CachedRecord<RgbColor>(d, d->Color); }
void Text::SetColor(const RgbColor& color) { StoreRecord(d, d->Color, color); }

YkrBool Text::GetEmbedFontInPDF() const { return d->EmbedFontInPDF; }
void Text::SetEmbedFontInPDF(signed char embed) { d->EmbedFontInPDF = ToFlag(embed); }

} // namespace Ykr::PDF
