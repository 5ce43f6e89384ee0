#include <Ykr/Mkp/RTFField.h>

#include "markup/Bindings.h"

#include <cstring>

namespace Ykr::Mkp {

YKR_DEFINE_VALUE(RTFField)

int RTFField::GetFieldIndex() const { return d->FieldIndex; }

UTF8String RTFField::GetText() const { return d->Text; }
void RTFField::SetText(const UTF8String& text) { StoreText(d, d->Text, text); }

UTF8String RTFField::GetFamilyName() const { return d->FamilyName; }
void RTFField::SetFamilyName(const UTF8String& familyName) { StoreText(d, d->FamilyName, familyName); }

YkrEMarkupSymbol RTFField::GetSymbol() const { return d->Symbol; }
void RTFField::SetSymbol(YkrEMarkupSymbol symbol) { d->Symbol = symbol; }

const int* RTFField::GetRGB() const { return d->RGB; }
int* RTFField::GetRGB() { return d->RGB; }
void RTFField::SetRGB(const int* rgb) { std::memmove(d->RGB, rgb, sizeof d->RGB); }

float RTFField::GetHeight() const { return d->Height; }
void RTFField::SetHeight(float height) { d->Height = height; }

char RTFField::GetAttributes() const { return d->Attributes; }
void RTFField::SetAttributes(char attributes) { d->Attributes = attributes; }

} // namespace Ykr::Mkp
