#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MaterialAndVisualisationInfos.h>

namespace Ykr {

/// The material and visualisation settings that belong to one view.
class YKR_API ViewMaterialAndVisualisationInfos final {
    YKR_VALUE(ViewMaterialAndVisualisationInfos)

public:
    unsigned int GetViewIndex() const;
    void SetViewIndex(unsigned int index);

    const MaterialAndVisualisationInfosArray& GetMaterialAndVisualisationSetup() const;
    MaterialAndVisualisationInfosArray& GetMaterialAndVisualisationSetup();
    void SetMaterialAndVisualisationSetup(const MaterialAndVisualisationInfosArray& setup);
};

} // namespace Ykr
