#include <Ykr/RW/ParamsMultiEntries.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsMultiEntries)

signed char ParamsMultiEntries::GetLoadDefault() const { return d->LoadDefault; }
void ParamsMultiEntries::SetLoadDefault(signed char enabled) { d->LoadDefault = ToFlag(enabled); }

const UTF8StringArray& ParamsMultiEntries::GetEntries() const { return CachedArray<UTF8StringArray>(d, d->Entries); }
UTF8StringArray& ParamsMultiEntries::GetEntries() { return CachedArray<UTF8StringArray>(d, d->Entries); }

} // namespace Ykr::RW
