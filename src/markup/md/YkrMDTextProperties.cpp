#include <Ykr/MD/TextProperties.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(TextProperties)

UTF8String TextProperties::GetFont() const { return d->Font; }
void TextProperties::SetFont(const UTF8String& font) { StoreText(d, d->Font, font); }

double TextProperties::GetAngle() const { return d->Angle; }
void TextProperties::SetAngle(double angle) { d->Angle = angle; }

YkrBool TextProperties::GetSlant() const { return d->Slant; }
void TextProperties::SetSlant(signed char slant) { d->Slant = ToFlag(slant); }

unsigned short TextProperties::GetThickness() const { return d->Thickness; }
void TextProperties::SetThickness(unsigned short thickness) { d->Thickness = thickness; }

unsigned short TextProperties::GetSize() const { return d->Size; }
void TextProperties::SetSize(unsigned short size) { d->Size = size; }

unsigned short TextProperties::GetLineStyle() const { return d->LineStyle; }
void TextProperties::SetLineStyle(unsigned short lineStyle) { d->LineStyle = lineStyle; }

double TextProperties::GetChar_Height() const { return d->Char_Height; }
void TextProperties::SetChar_Height(double charHeight) { d->Char_Height = charHeight; }

double TextProperties::GetChar_Spacing() const { return d->Char_Spacing; }
void TextProperties::SetChar_Spacing(double charSpacing) { d->Char_Spacing = charSpacing; }

double TextProperties::GetChar_Width() const { return d->Char_Width; }
void TextProperties::SetChar_Width(double charWidth) { d->Char_Width = charWidth; }

unsigned short TextProperties::GetCharFixedRatioMode() const { return d->CharFixedRatioMode; }
void TextProperties::SetCharFixedRatioMode(unsigned short charFixedRatioMode) {
    d->CharFixedRatioMode = charFixedRatioMode;
}

EYkrMDTextPropertiesScore TextProperties::GetGlobalTextScoring() const { return d->GlobalTextScoring; }
void TextProperties::SetGlobalTextScoring(EYkrMDTextPropertiesScore globalTextScoring) {
    d->GlobalTextScoring = globalTextScoring;
}

EYkrMDTextPropertiesFormat TextProperties::GetFormat() const { return d->Format; }
void TextProperties::SetFormat(EYkrMDTextPropertiesFormat format) { d->Format = format; }

EYkrMDTextPropertiesJustification TextProperties::GetJustification() const { return d->Justification; }
void TextProperties::SetJustification(EYkrMDTextPropertiesJustification justification) {
    d->Justification = justification;
}

} // namespace Ykr::MD
