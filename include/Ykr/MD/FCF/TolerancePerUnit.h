#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/Value.h>

namespace Ykr::MD::FCF {

/// A tolerance for each unit of length or area. It cannot be copied. Setters change only this object; Commit() does
/// nothing.
class YKR_API TolerancePerUnit final : public AbstractEntity {
    YKR_ENTITY(TolerancePerUnit)
    YKR_MOVE_ONLY(TolerancePerUnit)

public:
    double GetUnitLengthOrAreaFirstValue() const;
    void SetUnitLengthOrAreaFirstValue(double unitLengthOrAreaFirstValue);

    /// The SDK's own pointer, which may be null. The library neither reads through it nor frees it.
    void* GetUnitAreaSecondLength() const;

    const Value& GetRefinementZone() const;
    Value& GetRefinementZone();
    void SetRefinementZone(const Value& refinementZone);
};

} // namespace Ykr::MD::FCF
