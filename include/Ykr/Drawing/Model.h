#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Drawing/Sheet.h>

namespace Ykr::Drawing {

/// The 2D drawing of a part: its sheets, in order. Commit() creates it, and is refused once there is a handle.
class YKR_API Model final : public AbstractEntity {
    YKR_ENTITY(Model)

public:
    const SheetArray& GetDrwSheets() const;
    SheetArray& GetDrwSheets();
    void SetDrwSheets(const SheetArray& sheets);

    /// An index into the sheets. It is not checked.
    unsigned int GetActiveSheet() const;
    void SetActiveSheet(unsigned int index);
};

} // namespace Ykr::Drawing
