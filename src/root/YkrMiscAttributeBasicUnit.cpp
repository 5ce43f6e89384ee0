#include <Ykr/Misc/AttributeBasicUnit.h>

#include "root/Bindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(AttributeBasicUnit)

YkrEBasicUnit AttributeBasicUnit::GetUnit() const { return d->Unit; }
void AttributeBasicUnit::SetUnit(YkrEBasicUnit unit) { d->Unit = unit; }

int AttributeBasicUnit::GetExponent() const { return d->Exponent; }
void AttributeBasicUnit::SetExponent(int exponent) { d->Exponent = exponent; }

double AttributeBasicUnit::GetFactor() const { return d->Factor; }
void AttributeBasicUnit::SetFactor(double factor) { d->Factor = factor; }

} // namespace Ykr::Misc
