#include <Ykr/PDF/ListBox.h>

#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(ListBox)

ListBox::ListBox(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

signed char ListBox::GetMultipleSelection() const { return d->MultipleSelection; }
void ListBox::SetMultipleSelection(signed char multipleSelection) { d->MultipleSelection = ToFlag(multipleSelection); }

YkrStatus ListBox::BindToTable(const DataTable& table, int value) {
    return Call(YkrPDFListBoxBindToTable, GetId(), table.GetId(), value);
}

} // namespace Ykr::PDF
