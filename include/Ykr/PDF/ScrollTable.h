#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Field.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/PDF/TextField.h>
#include <Ykr/Sdk/PDFWidgets.h>

namespace Ykr::PDF {

/// A scrolling grid that shows chosen columns of a DataTable.
/// Commit() creates it in its document, ready to be inserted on a page. Nothing is read back from the SDK.
class YKR_API ScrollTable final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(ScrollTable)
    YKR_MOVE_ONLY(ScrollTable)

public:
    explicit ScrollTable(const Document& document);

    int GetGridNbRows() const;
    void SetGridNbRows(int gridNbRows);

    int GetGridHeightCells() const;
    void SetGridHeightCells(int gridHeightCells);

    int GetSliderWidth() const;
    void SetSliderWidth(int sliderWidth);

    int GetGridNbCols() const;
    /// Another count than the present one clears the width and type of every column.
    /// @throws std::bad_alloc for a negative count.
    void SetGridNbCols(int count);

    /// @name Columns
    /// @throws std::out_of_range
    /// @{
    int GetGridWidthCell(int column) const;
    void SetGridWidthCell(int column, int width);
    YkrPDFEColumnType GetColumnType(int column) const;
    void SetColumnType(int column, YkrPDFEColumnType type);
    /// @}

    bool HasCellFormat() const;
    /// @throws Error with -105 if there is none.
    const TextField& GetCellFormat() const;
    TextField& GetCellFormat();
    void SetCellFormat(const TextField& format);

    bool HasHighlightColor() const;
    /// @throws Error with -105 if there is none.
    const RgbColor& GetHighlightColor() const;
    RgbColor& GetHighlightColor();
    void SetHighlightColor(const RgbColor& color);

    /// Both must have been committed.
    YkrStatus BindToTable(const DataTable& table, const LongArray& columns);

    operator Field() const;
};

} // namespace Ykr::PDF
