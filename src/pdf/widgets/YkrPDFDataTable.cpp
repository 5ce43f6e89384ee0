#include <Ykr/PDF/DataTable.h>

#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(DataTable)

DataTable::DataTable(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

unsigned int DataTable::GetNbRows() const { return d->NbRows; }
void DataTable::SetNbRows(unsigned int rows) {
    Detail::ReshapeGrid(*d.Get(), &d->Cells, rows, d->NbCols, Detail::OldCells::Keep);
}

unsigned int DataTable::GetNbCols() const { return d->NbCols; }
void DataTable::SetNbCols(unsigned int columns) {
    Detail::ReshapeGrid(*d.Get(), &d->Cells, d->NbRows, columns, Detail::OldCells::Keep);
}

void DataTable::SetSize(unsigned int rows, unsigned int columns) {
    Detail::ReshapeGrid(*d.Get(), &d->Cells, rows, columns, Detail::OldCells::Drop);
}

UTF8StringRef DataTable::Text(unsigned int row, unsigned int column) const {
    return TextSlotView(*d.Get(), Detail::OffsetIn(*d.Get(), &d->Cells),
                        CheckedCell(row, d->Cells ? d->NbRows : 0, column, d->NbCols));
}

YkrStatus DataTable::SetInitIndex(unsigned int index) { return Call(YkrPDFDataTableSetInitIndex, GetId(), index); }

} // namespace Ykr::PDF
