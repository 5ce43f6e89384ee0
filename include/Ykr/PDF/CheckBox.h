#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A check box of a form.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API CheckBox final : public AbstractEntity, public WidgetAccessors<CheckBox> {
    YKR_ENTITY_MEMBERS(CheckBox)

public:
    explicit CheckBox(const Document& document);

    UTF8String GetExportValue() const;
    void SetExportValue(const UTF8String& exportValue);

    signed char GetIsCheckedByDefault() const;
    void SetIsCheckedByDefault(signed char isCheckedByDefault);
};

} // namespace Ykr::PDF
