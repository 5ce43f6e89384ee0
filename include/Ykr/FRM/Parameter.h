#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/FRM.h>

namespace Ykr::FRM {

/// A typed group of features, below a feature tree or a feature. Commit() does nothing, so what the setters change
/// stays in the wrapper until the next Fetch().
class YKR_API Parameter final : public AbstractEntity {
    YKR_ENTITY(Parameter)

public:
    EYkrFRMParameterType GetType() const;
    void SetType(EYkrFRMParameterType type);

    const FeatureArray& GetFeatures() const;
    FeatureArray& GetFeatures();
    void SetFeatures(const FeatureArray& features);
};

} // namespace Ykr::FRM
