#include <Ykr/RW/ParamsCatiaV5.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsCatiaV5)

signed char ParamsCatiaV5::GetCacheActivation() const { return d->CacheActivation; }
void ParamsCatiaV5::SetCacheActivation(signed char enabled) { d->CacheActivation = ToFlag(enabled); }

UTF8String ParamsCatiaV5::GetCachePath() const { return d->CachePath; }
void ParamsCatiaV5::SetCachePath(const UTF8String& text) { StoreText(d, d->CachePath, text); }

signed char ParamsCatiaV5::GetUseMaterialRendering() const { return d->UseMaterialRendering; }
void ParamsCatiaV5::SetUseMaterialRendering(signed char enabled) { d->UseMaterialRendering = ToFlag(enabled); }

} // namespace Ykr::RW
