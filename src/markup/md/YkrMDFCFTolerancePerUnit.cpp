#include <Ykr/MD/FCF/TolerancePerUnit.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(TolerancePerUnit)

double TolerancePerUnit::GetUnitLengthOrAreaFirstValue() const { return d->UnitLengthOrAreaFirstValue; }
void TolerancePerUnit::SetUnitLengthOrAreaFirstValue(double unitLengthOrAreaFirstValue) {
    d->UnitLengthOrAreaFirstValue = unitLengthOrAreaFirstValue;
}

void* TolerancePerUnit::GetUnitAreaSecondLength() const { return d->UnitAreaSecondLength; }

const Value& TolerancePerUnit::GetRefinementZone() const { return CachedEntity<Value>(d, d->RefinementZone); }
Value& TolerancePerUnit::GetRefinementZone() { return CachedEntity<Value>(d, d->RefinementZone); }
void TolerancePerUnit::SetRefinementZone(const Value& refinementZone) {
    StoreHandle(d, d->RefinementZone, refinementZone);
}

} // namespace Ykr::MD::FCF
