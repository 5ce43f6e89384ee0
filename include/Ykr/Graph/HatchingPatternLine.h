#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector2d.h>

namespace Ykr::Graph {

/// One family of parallel lines in a HatchingPattern. The offset leads from each line to the next.
class YKR_API HatchingPatternLine final {
    YKR_VALUE(HatchingPatternLine)

public:
    const Vector2d& GetStart() const;
    Vector2d& GetStart();
    void SetStart(const Vector2d& start);

    const Vector2d& GetOffset() const;
    Vector2d& GetOffset();
    void SetOffset(const Vector2d& offset);

    double GetAngle() const;
    void SetAngle(double angle);

    unsigned int GetStyleIndex() const;
    void SetStyleIndex(unsigned int index);
};

} // namespace Ykr::Graph
