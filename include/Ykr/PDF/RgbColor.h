#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A colour, black by default. The range of its components is not checked.
class YKR_API RgbColor final {
    YKR_VALUE(RgbColor)

public:
    double GetRed() const;
    void SetRed(double red);

    double GetGreen() const;
    void SetGreen(double green);

    double GetBlue() const;
    void SetBlue(double blue);
};

} // namespace Ykr::PDF
