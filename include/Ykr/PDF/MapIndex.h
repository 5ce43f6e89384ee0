#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A pair of indexes that relates the two tables of a data relationship.
class YKR_API MapIndex final {
    YKR_VALUE(MapIndex)

public:
    /// The two indexes, in place.
    const int* GetIndexes() const;
    int* GetIndexes();
    /// Reads two values.
    void SetIndexes(const int* indexes);
};

} // namespace Ykr::PDF
