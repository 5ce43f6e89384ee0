#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A box to type text in, or the format of the cells of a ScrollTable.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API TextField final : public AbstractEntity, public WidgetAccessors<TextField> {
    YKR_ENTITY_MEMBERS(TextField)

public:
    explicit TextField(const Document& document);

    YkrPDFETextAlignment GetTextAlignment() const;
    void SetTextAlignment(YkrPDFETextAlignment textAlignment);

    UTF8String GetDefaultValue() const;
    void SetDefaultValue(const UTF8String& defaultValue);

    signed char GetCheckSpelling() const;
    void SetCheckSpelling(signed char checkSpelling);

    signed char GetIsMultiline() const;
    void SetIsMultiline(signed char isMultiline);

    signed char GetDoNotScroll() const;
    void SetDoNotScroll(signed char doNotScroll);

    signed char GetAllowRichText() const;
    void SetAllowRichText(signed char allowRichText);

    UTF8String GetRichTextValue() const;
    void SetRichTextValue(const UTF8String& richTextValue);

    /// Sets what the committed field shows; the default value stays.
    YkrStatus SetValue(const UTF8String& value);
    /// Both must have been committed.
    YkrStatus SetLayer(const Layer& layer);

    /// Both must have been committed. `value` goes to the SDK unchanged.
    YkrStatus BindToTable(const DataTable& table, int value);
};

} // namespace Ykr::PDF
