#pragma once

#include <Ykr/Crv/Base.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Domain.h>
#include <Ykr/Sdk/Drawing.h>

namespace Ykr::Drawing {

/// The bound of a view: a rectangular box, or a curve for any other shape. Commit() creates it, and is refused once
/// there is a handle.
class YKR_API ClipFrame final : public AbstractEntity {
    YKR_ENTITY(ClipFrame)

public:
    unsigned short GetStyle() const;
    void SetStyle(unsigned short style);

    YkrBool GetDrawBound() const;
    void SetDrawBound(signed char drawBound);

    YkrBool GetClipBound() const;
    void SetClipBound(signed char clipBound);

    YkrEDrawingClipFrameType GetType() const;
    void SetType(YkrEDrawingClipFrameType type);

    const Domain& GetRectangularBox() const;
    Domain& GetRectangularBox();
    void SetRectangularBox(const Domain& box);

    const Crv::Base& GetCurve() const;
    Crv::Base& GetCurve();
    void SetCurve(const Crv::Base& curve);
};

} // namespace Ykr::Drawing
