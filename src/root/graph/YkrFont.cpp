#include <Ykr/Font.h>

#include "root/GraphBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Font)

UTF8String Font::GetFamilyName() const { return d->FamilyName; }
void Font::SetFamilyName(const UTF8String& name) { StoreText(d, d->FamilyName, name); }

UTF8String Font::GetFontFilePath() const { return d->FontFilePath; }
void Font::SetFontFilePath(const UTF8String& path) { StoreText(d, d->FontFilePath, path); }

YkrECharSet Font::GetCharset() const { return d->Charset; }
void Font::SetCharset(YkrECharSet charset) { d->Charset = charset; }

unsigned int Font::GetSize() const { return d->Size; }
void Font::SetSize(unsigned int size) { d->Size = size; }

char Font::GetAttributes() const { return d->Attributes; }
void Font::SetAttributes(char attributes) { d->Attributes = attributes; }

} // namespace Ykr
