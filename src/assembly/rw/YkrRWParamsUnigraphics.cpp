#include <Ykr/RW/ParamsUnigraphics.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsUnigraphics)

signed char ParamsUnigraphics::GetApplyToAllLevels() const { return d->ApplyToAllLevels; }
void ParamsUnigraphics::SetApplyToAllLevels(signed char enabled) { d->ApplyToAllLevels = ToFlag(enabled); }

const UTF8StringArray& ParamsUnigraphics::GetPreferredReferenceSets() const {
    return CachedArray<UTF8StringArray>(d, d->PreferredReferenceSets);
}
UTF8StringArray& ParamsUnigraphics::GetPreferredReferenceSets() {
    return CachedArray<UTF8StringArray>(d, d->PreferredReferenceSets);
}

signed char ParamsUnigraphics::GetFitAllToUpdateViewCameras() const { return d->FitAllToUpdateViewCameras; }
void ParamsUnigraphics::SetFitAllToUpdateViewCameras(signed char enabled) {
    d->FitAllToUpdateViewCameras = ToFlag(enabled);
}

} // namespace Ykr::RW
