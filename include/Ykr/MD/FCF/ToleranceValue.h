#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/ProjectedZone.h>
#include <Ykr/MD/FCF/TolerancePerUnit.h>
#include <Ykr/MD/FCF/Value.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::FCF {

/// The tolerance of a row, with its modifiers. GetNext() walks a chain that ends in a wrapper without a handle. Setters
/// change only this object; Commit() does nothing.
class YKR_API ToleranceValue final : public AbstractEntity {
    YKR_ENTITY(ToleranceValue)

public:
    const Value& GetValue() const;
    Value& GetValue();
    void SetValue(const Value& value);

    const TolerancePerUnit& GetTolerancePerUnit() const;
    TolerancePerUnit& GetTolerancePerUnit();
    void SetTolerancePerUnit(const TolerancePerUnit& tolerancePerUnit);

    const ProjectedZone& GetProjectedZone() const;
    ProjectedZone& GetProjectedZone();
    void SetProjectedZone(const ProjectedZone& projectedZone);

    const Value& GetProfileTolerance() const;
    Value& GetProfileTolerance();
    void SetProfileTolerance(const Value& profileTolerance);

    const Value& GetMaximumBonus() const;
    Value& GetMaximumBonus();
    void SetMaximumBonus(const Value& maximumBonus);

    YkrMDGDTValueType GetValueType() const;
    void SetValueType(YkrMDGDTValueType valueType);

    EYkrMDGDTModifierType GetModifier() const;
    void SetModifier(EYkrMDGDTModifierType modifier);

    YkrBool GetFreeState() const;
    void SetFreeState(signed char freeState);

    YkrBool GetStatistical() const;
    void SetStatistical(signed char statistical);

    const ToleranceValue& GetNext() const;
    ToleranceValue& GetNext();
    void SetNext(const ToleranceValue& next);
};

} // namespace Ykr::MD::FCF
