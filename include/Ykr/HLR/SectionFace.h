#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::HLR {

/// A face that the view plane cuts, as loops of curves. The two arrays of a loop always have the same size. A loop
/// index that is not below GetNbLoop() throws std::out_of_range.
class YKR_API SectionFace final {
    YKR_VALUE(SectionFace)

public:
    unsigned int GetNbLoop() const;
    unsigned int GetLoopSize(unsigned int loop) const;

    const UnsignedLongArray& GetCurveIndexes(unsigned int loop) const;
    UnsignedLongArray& GetCurveIndexes(unsigned int loop);

    const BoolArray& GetCurveOrientations(unsigned int loop) const;
    BoolArray& GetCurveOrientations(unsigned int loop);
};

} // namespace Ykr::HLR
