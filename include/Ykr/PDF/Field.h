#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Rect.h>
#include <Ykr/PDF/Widget.h>
#include <Ykr/Sdk/PDFWidgets.h>

namespace Ykr::PDF {

/// A form field as it is found on a page. Its setters are local, and Commit() does nothing.
class YKR_API Field final : public AbstractEntity {
    YKR_ENTITY(Field)

public:
    const char* GetName() const;
    char* GetName();
    /// Keeps at most 1023 bytes, ending on a whole character.
    void SetName(const char* name);

    const Rect& GetRectPosition() const;
    Rect& GetRectPosition();
    void SetRectPosition(const Rect& position);

    YkrPDFEFieldType GetType() const;
    void SetType(YkrPDFEFieldType type);

    /// @name Conversions
    /// The result shares this field's handle and shows the defaults of its class. The type is not checked.
    /// @{
    operator Widget() const;
    Button ToButton() const;
    DigitalSignature ToDigitalSignature() const;
    DropDownList ToDropDownList() const;
    RadioButton ToRadioButton() const;
    ScrollTable ToScrollTable() const;
    ViewCarousel ToViewCarousel() const;
    DataFilter ToDataFilter() const;
    /// @}
};

} // namespace Ykr::PDF
