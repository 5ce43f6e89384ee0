#pragma once

#include <cstdint>

namespace Ykr::Detail {

/// What a holder of a text field that is not a node (a variant's text) keeps for the views that the library hands out
/// on that field: their count, and whether the holder has ended. Its storage stays while a view lives, and the last
/// view gives it back through `release`.
struct TextKeeper {
    std::uint32_t views = 0;
    bool ended = false;
    void (*release)(TextKeeper& keeper) noexcept = nullptr;
};

/// For the holder: its owner lets it go. The storage goes now if no view is left, else with the last one.
inline void EndTextKeeper(TextKeeper& keeper) noexcept {
    if (keeper.views == 0)
        keeper.release(keeper);
    else
        keeper.ended = true;
}

} // namespace Ykr::Detail
