#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A radio button of a form.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API RadioButton final : public AbstractEntity, public WidgetAccessors<RadioButton> {
    YKR_ENTITY_MEMBERS(RadioButton)

public:
    explicit RadioButton(const Document& document);

    UTF8String GetExportValue() const;
    void SetExportValue(const UTF8String& exportValue);

    signed char GetIsCheckedByDefault() const;
    void SetIsCheckedByDefault(signed char isCheckedByDefault);

    signed char GetRadiosInUnison() const;
    void SetRadiosInUnison(signed char radiosInUnison);

    operator Field() const;
};

} // namespace Ykr::PDF
