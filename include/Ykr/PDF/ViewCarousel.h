#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr::PDF {

/// A row of buttons, with a previous and a next one, that shows the views of a 3D-views table.
///
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API ViewCarousel final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(ViewCarousel)

public:
    explicit ViewCarousel(const Document& document);

    const UTF8StringArray& GetButtonsNames() const;
    UTF8StringArray& GetButtonsNames();
    void SetButtonNames(const UTF8StringArray& names);

    UTF8String GetPreviousButtonName() const;
    void SetPreviousButtonName(const UTF8String& name);

    UTF8String GetNextButtonName() const;
    void SetNextButtonName(const UTF8String& name);

    YkrPDFEDirection GetScrollDirection() const;
    void SetScrollDirection(YkrPDFEDirection direction);

    int GetScrollStep() const;
    void SetScrollStep(int step);

    signed char GetTransitionActive() const;
    void SetTransitionActive(signed char active);

    /// Both must have been committed.
    YkrStatus BindToTable(const DataTable3DViews& table);

    /// Shares this carousel's handle.
    operator Field() const;
};

} // namespace Ykr::PDF
