#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/UTF8StringRef.h>

namespace Ykr::PDF {

/// A grid of texts that widgets and 3D content are bound to.
/// Commit() creates it in its document. Nothing is read back from the SDK.
class YKR_API DataTable final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(DataTable)

public:
    explicit DataTable(const Document& document);

    /// @name The counts
    /// Setting one keeps the texts in their flat, row-by-row order and adds null cells as needed. Texts that a smaller
    /// grid has no room for come back when it grows again; they are neither committed nor copied.
    /// @{
    unsigned int GetNbRows() const;
    void SetNbRows(unsigned int rows);
    unsigned int GetNbCols() const;
    void SetNbCols(unsigned int columns);
    /// @}

    /// Clears every cell, unless the number of cells stays the same.
    void SetSize(unsigned int rows, unsigned int columns);

    /// A writable view of one cell, valid until the number of cells changes. @throws std::out_of_range
    UTF8StringRef Text(unsigned int row, unsigned int column) const;

    /// Acts on the committed table.
    YkrStatus SetInitIndex(unsigned int index);
};

} // namespace Ykr::PDF
