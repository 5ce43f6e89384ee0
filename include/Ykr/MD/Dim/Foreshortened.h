#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// How a dimension line is foreshortened. Setters change only this object; Commit() does nothing.
class YKR_API Foreshortened final : public AbstractEntity {
    YKR_ENTITY(Foreshortened)

public:
    YkrBool GetTextPosition() const;
    void SetTextPosition(signed char textPosition);

    YkrBool GetOrientation() const;
    void SetOrientation(signed char orientation);

    double GetAngle() const;
    void SetAngle(double angle);

    float GetRatio() const;
    void SetRatio(float ratio);

    unsigned short GetPointScale() const;
    void SetPointScale(unsigned short pointScale);
};

} // namespace Ykr::MD::Dim
