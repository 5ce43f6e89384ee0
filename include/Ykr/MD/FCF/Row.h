#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/DrawingRow.h>

namespace Ykr::MD::FCF {

/// A row of a feature control frame. Its entity type tells whether to build a DraftingRow or a DrawingRow on the
/// handle.
class YKR_API Row final : public AbstractEntity {
    YKR_ENTITY(Row)

public:
    /// Refills `target` with the semantic form of this row, whatever its kind. The target keeps its handle and its
    /// status, and on failure its contents too. A row without a handle returns -102 and calls nothing.
    YkrStatus GetSemantic(DrawingRow& target) const;
};

} // namespace Ykr::MD::FCF
