#include <Ykr/Misc/AttributeUnit.h>

#include "root/Bindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(AttributeUnit)

UTF8String AttributeUnit::GetName() const { return d->Name; }
void AttributeUnit::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

const AttributeBasicUnitArray& AttributeUnit::GetAttributeBasicUnits() const {
    return CachedArray<AttributeBasicUnitArray>(d, d->AttributeBasicUnits);
}
AttributeBasicUnitArray& AttributeUnit::GetAttributeBasicUnits() {
    return CachedArray<AttributeBasicUnitArray>(d, d->AttributeBasicUnits);
}
void AttributeUnit::SetAttributeBasicUnits(const AttributeBasicUnitArray& units) {
    StoreArray(d, d->AttributeBasicUnits, units);
}

} // namespace Ykr::Misc
