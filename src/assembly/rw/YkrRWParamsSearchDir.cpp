#include <Ykr/RW/ParamsSearchDir.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsSearchDir)

UTF8String ParamsSearchDir::GetPhysicalPath() const { return d->PhysicalPath; }
void ParamsSearchDir::SetPhysicalPath(const UTF8String& text) { StoreText(d, d->PhysicalPath, text); }

UTF8String ParamsSearchDir::GetLogicalName() const { return d->LogicalName; }
void ParamsSearchDir::SetLogicalName(const UTF8String& text) { StoreText(d, d->LogicalName, text); }

signed char ParamsSearchDir::GetRecursive() const { return d->Recursive; }
void ParamsSearchDir::SetRecursive(signed char enabled) { d->Recursive = ToFlag(enabled); }

} // namespace Ykr::RW
