#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading NX files.
class YKR_API ParamsUnigraphics final {
    YKR_VALUE(ParamsUnigraphics)

public:
    signed char GetApplyToAllLevels() const;
    void SetApplyToAllLevels(signed char enabled);

    const UTF8StringArray& GetPreferredReferenceSets() const;
    UTF8StringArray& GetPreferredReferenceSets();

    signed char GetFitAllToUpdateViewCameras() const;
    void SetFitAllToUpdateViewCameras(signed char enabled);
};

} // namespace Ykr::RW
