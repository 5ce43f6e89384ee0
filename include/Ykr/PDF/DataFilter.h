#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>

namespace Ykr::PDF {

/// A drop-down list of a page that filters the rows of a data table, as Page::GetDataFilterFromDropDownListField()
/// finds it.
class YKR_API DataFilter final : public AbstractEntity {
    YKR_ENTITY(DataFilter)

public:
    /// The table must have been committed. What the values and the text select is the SDK's.
    YkrStatus BindToTable(const DataTable& table, const LongArray& values, const UTF8String& text);

    /// Shares this filter's handle, and is fetched at once.
    operator Field() const;
};

} // namespace Ykr::PDF
