#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A rectangle on a page, in whole units. The order of its edges is not checked.
class YKR_API Rect final {
    YKR_VALUE(Rect)

public:
    int GetLeft() const;
    void SetLeft(int left);

    int GetBottom() const;
    void SetBottom(int bottom);

    int GetRight() const;
    void SetRight(int right);

    int GetTop() const;
    void SetTop(int top);
};

} // namespace Ykr::PDF
