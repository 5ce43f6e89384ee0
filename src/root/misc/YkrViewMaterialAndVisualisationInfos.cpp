/*
 * Ties a view index to an array of material and visualisation settings. The getters show the array
 * of the structure through a cached wrapper, and the setter replaces its elements by a deep copy.
 */
#include <Ykr/ViewMaterialAndVisualisationInfos.h>

#include "root/SceneBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(ViewMaterialAndVisualisationInfos)

unsigned int ViewMaterialAndVisualisationInfos::GetViewIndex() const { return d->ViewIndex; }
void ViewMaterialAndVisualisationInfos::SetViewIndex(unsigned int index) { d->ViewIndex = index; }

const MaterialAndVisualisationInfosArray& ViewMaterialAndVisualisationInfos::GetMaterialAndVisualisationSetup() const {
    return CachedArray<MaterialAndVisualisationInfosArray>(d, d->MaterialAndVisualisationSetup);
}
MaterialAndVisualisationInfosArray& ViewMaterialAndVisualisationInfos::GetMaterialAndVisualisationSetup() {
    return CachedArray<MaterialAndVisualisationInfosArray>(d, d->MaterialAndVisualisationSetup);
}
void ViewMaterialAndVisualisationInfos::SetMaterialAndVisualisationSetup(
    const MaterialAndVisualisationInfosArray& setup) {
    // The caller may change or destroy its own array afterwards; an empty one leaves the field
    // without elements.
    StoreArray(d, d->MaterialAndVisualisationSetup, setup);
}

} // namespace Ykr
