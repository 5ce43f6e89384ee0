#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/WidgetAccessors.h>

namespace Ykr::PDF {

/// A box that shows entries to choose from.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API ListBox final : public AbstractEntity, public WidgetAccessors<ListBox> {
    YKR_ENTITY_MEMBERS(ListBox)

public:
    explicit ListBox(const Document& document);

    signed char GetMultipleSelection() const;
    void SetMultipleSelection(signed char multipleSelection);

    /// Both must have been committed. `value` goes to the SDK unchanged.
    YkrStatus BindToTable(const DataTable& table, int value);
};

} // namespace Ykr::PDF
