#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/DashPattern.h>
#include <Ykr/PDF/RgbColor.h>

namespace Ykr::PDF {

/// How the outline of any shape is stroked.
template <class Shape> class YKR_API StrokeAccessors {
public:
    double GetWidth() const;
    void SetWidth(double width);

    double GetDashSize() const;
    void SetDashSize(double size);

    double GetGapSize() const;
    void SetGapSize(double size);

    bool HasDashPattern() const;
    /// @throws Error with -105 if there is none.
    const DashPattern& GetDashPattern() const;
    DashPattern& GetDashPattern();
    void SetDashPattern(const DashPattern& pattern);
};

/// The fill of the shapes other than a line. It has no setter: a shape that is built through this library has none.
template <class Shape> class YKR_API FillAccessors {
public:
    bool HasFillColor() const;
    /// @throws Error with -105 if there is none.
    const RgbColor& GetFillColor() const;
};

} // namespace Ykr::PDF
