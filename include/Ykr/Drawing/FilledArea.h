#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Drawing.h>

namespace Ykr::Drawing {

/// An area of a drawing that is bounded by curves and filled. Commit() creates it, and is refused once there is a
/// handle.
class YKR_API FilledArea final : public AbstractEntity {
    YKR_ENTITY(FilledArea)

public:
    YkrEDrawingFilledAreaMode GetMode() const;
    void SetMode(YkrEDrawingFilledAreaMode mode);

    unsigned int GetPatternIndex() const;
    void SetPatternIndex(unsigned int index);

    YkrBool GetIgnoreViewTransfo() const;
    void SetIgnoreViewTransfo(signed char ignore);

    const Crv::BaseArray& GetBoundaryCurves() const;
    Crv::BaseArray& GetBoundaryCurves();
    void SetBoundaryCurves(const Crv::BaseArray& curves);
};

} // namespace Ykr::Drawing
