#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A push button of a form.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API Button final : public AbstractEntity, public WidgetAccessors<Button> {
    YKR_ENTITY_MEMBERS(Button)
    YKR_MOVE_ONLY(Button)

public:
    explicit Button(const Document& document);

    YkrPDFELayoutTextIcon GetLayoutTextIcon() const;
    void SetLayoutTextIcon(YkrPDFELayoutTextIcon layoutTextIcon);

    YkrPDFELinkHighlightMode GetHighlightingMode() const;
    void SetHighlightingMode(YkrPDFELinkHighlightMode highlightingMode);

    /// The label of the local structure, which SetLabel() does not change.
    UTF8String GetLabel() const;

    const Image& GetImageButton() const;
    Image& GetImageButton();
    void SetImageButton(const Image& image);

    /// @name Operations on the committed button; the local structure stays as it is
    /// @{
    YkrStatus AddAction(const Action& action);
    YkrStatus SetLabel(const UTF8String& label);
    YkrStatus SetIcon(const Image& image);
    /// @}

    /// Both must have been committed.
    YkrStatus BindToTable(const DataTable& table, const LongArray& columns);

    operator Field() const;
};

} // namespace Ykr::PDF
