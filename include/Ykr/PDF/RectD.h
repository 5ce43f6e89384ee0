#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A rectangle on a page, with fractional edges. Their order is not checked.
class YKR_API RectD final {
    YKR_VALUE(RectD)

public:
    double GetLeft() const;
    void SetLeft(double left);

    double GetBottom() const;
    void SetBottom(double bottom);

    double GetRight() const;
    void SetRight(double right);

    double GetTop() const;
    void SetTop(double top);
};

} // namespace Ykr::PDF
