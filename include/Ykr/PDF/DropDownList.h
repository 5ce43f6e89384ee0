#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A list of entries that opens for a choice.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API DropDownList final : public AbstractEntity, public WidgetAccessors<DropDownList> {
    YKR_ENTITY_MEMBERS(DropDownList)

public:
    explicit DropDownList(const Document& document);

    signed char GetAllowUserToEnterCustomText() const;
    void SetAllowUserToEnterCustomText(signed char allowUserToEnterCustomText);

    signed char GetCheckSpelling() const;
    void SetCheckSpelling(signed char checkSpelling);

    signed char GetCommitImmediate() const;
    void SetCommitImmediate(signed char commitImmediate);

    /// Both must have been committed. `value` goes to the SDK unchanged.
    YkrStatus BindToTable(const DataTable& table, int value);

    operator Field() const;
};

} // namespace Ykr::PDF
