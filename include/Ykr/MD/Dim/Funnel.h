#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// The funnel of an extension line. Setters change only this object; Commit() does nothing.
class YKR_API Funnel final : public AbstractEntity {
    YKR_ENTITY(Funnel)

public:
    unsigned short GetIndex() const;
    void SetIndex(unsigned short index);

    YkrBool GetMode() const;
    void SetMode(signed char mode);

    double GetAngle() const;
    void SetAngle(double angle);

    double GetHeight() const;
    void SetHeight(double height);

    double GetWidth() const;
    void SetWidth(double width);
};

} // namespace Ykr::MD::Dim
