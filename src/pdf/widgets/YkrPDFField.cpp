#include <Ykr/PDF/Field.h>

#include <Ykr/PDF/Button.h>
#include <Ykr/PDF/DigitalSignature.h>
#include <Ykr/PDF/DropDownList.h>
#include <Ykr/PDF/RadioButton.h>
#include <Ykr/PDF/ScrollTable.h>

#include "pdf/WidgetBindings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(Field)

const char* Field::GetName() const { return d->Name; }
char* Field::GetName() { return d->Name; }

void Field::SetName(const char* name) {
    const std::string_view text = name ? name : "";
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t size = std::min(text.size(), sizeof d->Name - 1);
    while (size > 0 && size < text.size() && continuesCharacter(text[size]))
        --size;
    std::memmove(d->Name, text.data(), size);
    d->Name[size] = '\0';
}

const Rect& Field::GetRectPosition() const { return CachedRecord<Rect>(d, d->RectPosition); }
Rect& Field::GetRectPosition() { return CachedRecord<Rect>(d, d->RectPosition); }
void Field::SetRectPosition(const Rect& position) { StoreRecord(d, d->RectPosition, position); }

YkrPDFEFieldType Field::GetType() const { return d->Type; }
void Field::SetType(YkrPDFEFieldType type) { d->Type = type; }

Field::operator Widget() const { return SharingCellOf<Widget>(*this); }

Button Field::ToButton() const { return SharingCellOf<Button>(*this); }
DigitalSignature Field::ToDigitalSignature() const { return SharingCellOf<DigitalSignature>(*this); }
DropDownList Field::ToDropDownList() const { return SharingCellOf<DropDownList>(*this); }
RadioButton Field::ToRadioButton() const { return SharingCellOf<RadioButton>(*this); }
ScrollTable Field::ToScrollTable() const { return SharingCellOf<ScrollTable>(*this); }

} // namespace Ykr::PDF
