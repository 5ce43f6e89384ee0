#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/FRM.h>

namespace Ykr::FRM {

/// The family of a feature, its type number within that family, and its state.
class YKR_API FeatureType final {
    YKR_VALUE(FeatureType)

public:
    EYkrFRMFamily GetFamily() const;
    void SetFamily(EYkrFRMFamily family);

    unsigned int GetType() const;
    void SetType(unsigned int type);

    /// The state of the feature, not the outcome of an SDK call.
    EYkrFRMStatus GetStatus() const;
    void SetStatus(EYkrFRMStatus status);
};

} // namespace Ykr::FRM
