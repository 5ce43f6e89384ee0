#include <Ykr/MD/ToleranceSize.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(ToleranceSize)

const ToleranceSizeValueArray& ToleranceSize::GetToleranceSizeValues() const {
    return CachedArray<ToleranceSizeValueArray>(d, d->ToleranceSizeValues);
}
ToleranceSizeValueArray& ToleranceSize::GetToleranceSizeValues() {
    return CachedArray<ToleranceSizeValueArray>(d, d->ToleranceSizeValues);
}
void ToleranceSize::SetToleranceSizeValues(const ToleranceSizeValueArray& toleranceSizeValues) {
    StoreArray(d, d->ToleranceSizeValues, toleranceSizeValues);
}

} // namespace Ykr::MD
