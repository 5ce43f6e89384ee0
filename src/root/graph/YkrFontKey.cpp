#include <Ykr/FontKey.h>

#include "root/GraphBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(FontKey)

int FontKey::GetFontFamilyIndex() const { return d->FontFamilyIndex; }
void FontKey::SetFontFamilyIndex(int index) { d->FontFamilyIndex = index; }

int FontKey::GetFontStyleIndex() const { return d->FontStyleIndex; }
void FontKey::SetFontStyleIndex(int index) { d->FontStyleIndex = index; }

int FontKey::GetFontSizeIndex() const { return d->FontSizeIndex; }
void FontKey::SetFontSizeIndex(int index) { d->FontSizeIndex = index; }

char FontKey::GetAttributes() const { return d->Attributes; }
void FontKey::SetAttributes(char attributes) { d->Attributes = attributes; }

} // namespace Ykr
