#include <Ykr/PDF/ScrollTable.h>

#include <Ykr/PDF/DataTable.h>
#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

#include <new>

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(ScrollTable)

ScrollTable::ScrollTable(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

int ScrollTable::GetGridNbRows() const { return d->GridNbRows; }
void ScrollTable::SetGridNbRows(int gridNbRows) { d->GridNbRows = gridNbRows; }

int ScrollTable::GetGridHeightCells() const { return d->GridHeightCells; }
void ScrollTable::SetGridHeightCells(int gridHeightCells) { d->GridHeightCells = gridHeightCells; }

int ScrollTable::GetSliderWidth() const { return d->SliderWidth; }
void ScrollTable::SetSliderWidth(int sliderWidth) { d->SliderWidth = sliderWidth; }

int ScrollTable::GetGridNbCols() const { return d->GridNbCols; }

void ScrollTable::SetGridNbCols(int count) {
    if (count == d->GridNbCols)
        return;
    if (count < 0)
        throw std::bad_alloc();
    const auto length = static_cast<std::size_t>(count);
    const auto oldLength = static_cast<std::size_t>(d->GridNbCols);
    auto widths = Detail::ElementBlock::Defaults(Detail::LayoutOf<std::int32_t>(), length);
    auto types = Detail::ElementBlock::Defaults(Detail::LayoutOf<YkrPDFEColumnType>(), length);
    widths.Install(&d->GridWidthCells, oldLength, false);
    types.Install(&d->ColumnTypes, oldLength, false);
    d->GridNbCols = count;
}

int ScrollTable::GetGridWidthCell(int column) const { return CheckedElement(d->GridWidthCells, d->GridNbCols, column); }
void ScrollTable::SetGridWidthCell(int column, int width) {
    CheckedElement(d->GridWidthCells, d->GridNbCols, column) = width;
}

YkrPDFEColumnType ScrollTable::GetColumnType(int column) const {
    return CheckedElement(d->ColumnTypes, d->GridNbCols, column);
}
void ScrollTable::SetColumnType(int column, YkrPDFEColumnType type) {
    CheckedElement(d->ColumnTypes, d->GridNbCols, column) = type;
}

bool ScrollTable::HasCellFormat() const { return d->CellFormat != nullptr; }
const TextField& ScrollTable::GetCellFormat() const { return CachedRecord<TextField>(d, d->CellFormat); }
TextField& ScrollTable::GetCellFormat() { return CachedRecord<TextField>(d, d->CellFormat); }
void ScrollTable::SetCellFormat(const TextField& format) { StoreRecord(d, d->CellFormat, format); }

bool ScrollTable::HasHighlightColor() const { return d->HighlightColor != nullptr; }
const RgbColor& ScrollTable::GetHighlightColor() const { return CachedRecord<RgbColor>(d, d->HighlightColor); }
RgbColor& ScrollTable::GetHighlightColor() { return CachedRecord<RgbColor>(d, d->HighlightColor); }
void ScrollTable::SetHighlightColor(const RgbColor& color) { StoreRecord(d, d->HighlightColor, color); }

YkrStatus ScrollTable::BindToTable(const DataTable& table, const LongArray& columns) {
    return Call(YkrPDFScrollTableBindToTable, GetId(), table.GetId(), static_cast<std::int32_t>(columns.size()),
                ElementsOf(columns));
}

ScrollTable::operator Field() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
