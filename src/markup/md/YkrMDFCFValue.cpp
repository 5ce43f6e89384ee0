#include <Ykr/MD/FCF/Value.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(Value)

double Value::GetDoubleValue() const { return d->DoubleValue; }
void Value::SetDoubleValue(double doubleValue) { d->DoubleValue = doubleValue; }

UTF8String Value::GetStringValue() const { return d->StringValue; }
void Value::SetStringValue(const UTF8String& stringValue) { StoreText(d, d->StringValue, stringValue); }

YkrBool Value::GetIsValue() const { return d->IsValue; }
void Value::SetIsValue(signed char isValue) { d->IsValue = ToFlag(isValue); }

} // namespace Ykr::MD::FCF
