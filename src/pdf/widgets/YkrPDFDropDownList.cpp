#include <Ykr/PDF/DropDownList.h>

#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(DropDownList)

DropDownList::DropDownList(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

signed char DropDownList::GetAllowUserToEnterCustomText() const { return d->AllowUserToEnterCustomText; }
void DropDownList::SetAllowUserToEnterCustomText(signed char allowUserToEnterCustomText) {
    d->AllowUserToEnterCustomText = ToFlag(allowUserToEnterCustomText);
}

signed char DropDownList::GetCheckSpelling() const { return d->CheckSpelling; }
void DropDownList::SetCheckSpelling(signed char checkSpelling) { d->CheckSpelling = ToFlag(checkSpelling); }

signed char DropDownList::GetCommitImmediate() const { return d->CommitImmediate; }
void DropDownList::SetCommitImmediate(signed char commitImmediate) { d->CommitImmediate = ToFlag(commitImmediate); }

YkrStatus DropDownList::BindToTable(const DataTable& table, int value) {
    return Call(YkrPDFDropDownListBindToTable, GetId(), table.GetId(), value);
}

DropDownList::operator Field() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
