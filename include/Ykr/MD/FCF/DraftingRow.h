#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::FCF {

/// A row of a feature control frame as the texts in its boxes. Setters change only this object; Commit() does nothing.
class YKR_API DraftingRow final : public AbstractEntity {
    YKR_ENTITY(DraftingRow)

public:
    EYkrGDTType GetType() const;
    void SetType(EYkrGDTType type);

    const UTF8StringArray& GetTextsInBoxes() const;
    UTF8StringArray& GetTextsInBoxes();
};

} // namespace Ykr::MD::FCF
