#include <Ykr/RW/ParamsCatiaV4.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsCatiaV4)

UTF8String ParamsCatiaV4::GetRootDirLogicalName() const { return d->RootDirLogicalName; }
void ParamsCatiaV4::SetRootDirLogicalName(const UTF8String& text) { StoreText(d, d->RootDirLogicalName, text); }

signed char ParamsCatiaV4::GetAllowSearchInOtherLogicalNames() const { return d->AllowSearchInOtherLogicalNames; }
void ParamsCatiaV4::SetAllowSearchInOtherLogicalNames(signed char enabled) {
    d->AllowSearchInOtherLogicalNames = ToFlag(enabled);
}

} // namespace Ykr::RW
