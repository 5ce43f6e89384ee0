#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global colour table. See Global::GetRgbColor() and Global::InsertRgbColor().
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

} // namespace Ykr::Graph
