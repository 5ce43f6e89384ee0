#include <Ykr/PDF/DataFilter.h>

#include <Ykr/PDF/DataTable.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(DataFilter)

YkrStatus DataFilter::BindToTable(const DataTable& table, const LongArray& values, const UTF8String& text) {
    return Call(YkrPDFDataFilterWidgetBindToTable, GetId(), table.GetId(), static_cast<std::int32_t>(values.size()),
                ElementsOf(values), text.c_str());
}

DataFilter::operator Field() const { return SharingCellOf<Field>(*this); }

DataFilter Field::ToDataFilter() const { return SharingCellOf<DataFilter>(*this); }

} // namespace Ykr::PDF
