#include <Ykr/Tess/Base.h>

#include "topology/ItemBindings.h"

namespace Ykr::Tess {

YKR_DEFINE_ENTITY(Base)

signed char Base::GetIsCalculated() const { return d->IsCalculated; }
void Base::SetIsCalculated(signed char isCalculated) { d->IsCalculated = ToFlag(isCalculated); }

const DoubleArray& Base::GetCoords() const { return CachedArray<DoubleArray>(d, d->Coords); }
DoubleArray& Base::GetCoords() { return CachedArray<DoubleArray>(d, d->Coords); }

YkrStatus Base::CommitNoHash() {
    const YkrHandle handle = GetId();
    return StoreStatus(*this, handle ? Call(YkrTessBaseSetNoHash, handle, DataOf(*this)) : YkrStatusInvalidHandle);
}

} // namespace Ykr::Tess
