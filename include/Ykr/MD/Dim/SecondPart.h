#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::Dim {

/// The second part of a dimension line. Setters change only this object; Commit() does nothing.
class YKR_API SecondPart final : public AbstractEntity {
    YKR_ENTITY(SecondPart)

public:
    EYkrMDDimensionOrientation GetOrientation() const;
    void SetOrientation(EYkrMDDimensionOrientation orientation);

    double GetAngle() const;
    void SetAngle(double angle);

    double GetOffSet() const;
    void SetOffSet(double offSet);
};

} // namespace Ykr::MD::Dim
