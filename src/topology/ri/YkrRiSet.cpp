#include <Ykr/Ri/Set.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(Set)

const RepresentationItemArray& Set::GetRepItems() const { return CachedArray<RepresentationItemArray>(d, d->RepItems); }
RepresentationItemArray& Set::GetRepItems() { return CachedArray<RepresentationItemArray>(d, d->RepItems); }
void Set::SetRepItems(const RepresentationItemArray& items) { StoreArray(d, d->RepItems, items); }

YkrStatus Set::Edit() {
    return ChangeInSdk(
        *this, [&] { DropCachedArray(d, d->RepItems); }, [&] { return Call(YkrRiSetEdit, DataOf(*this), GetId()); });
}

} // namespace Ykr::Ri
