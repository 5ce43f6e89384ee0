#include <Ykr/Drawing/BlockAccessors.h>

#include <Ykr/Drawing/BlockBasic.h>
#include <Ykr/Drawing/BlockOperator.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

template <class Derived> const EntityArray& BlockAccessors<Derived>::GetDrwEntities() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<EntityArray>(d, d->Entities);
}

template <class Derived> EntityArray& BlockAccessors<Derived>::GetDrwEntities() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<EntityArray>(d, d->Entities);
}

template <class Derived> void BlockAccessors<Derived>::SetDrwEntities(const EntityArray& entities) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreArray(d, d->Entities, entities);
}

template <class Derived> const Mkp::MarkupArray& BlockAccessors<Derived>::GetMarkups() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<Mkp::MarkupArray>(d, d->Markups);
}

template <class Derived> Mkp::MarkupArray& BlockAccessors<Derived>::GetMarkups() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<Mkp::MarkupArray>(d, d->Markups);
}

template <class Derived> void BlockAccessors<Derived>::SetMarkups(const Mkp::MarkupArray& markups) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreArray(d, d->Markups, markups);
}

template <class Derived> const BlockArray& BlockAccessors<Derived>::GetDrwBlocks() const {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<BlockArray>(d, d->Blocks);
}

template <class Derived> BlockArray& BlockAccessors<Derived>::GetDrwBlocks() {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    return CachedArray<BlockArray>(d, d->Blocks);
}

template <class Derived> void BlockAccessors<Derived>::SetDrwBlocks(const BlockArray& blocks) {
    const auto& d = PrivateOf(static_cast<const Derived&>(*this));
    StoreArray(d, d->Blocks, blocks);
}

template class BlockAccessors<BlockBasic>;
template class BlockAccessors<BlockOperator>;

} // namespace Ykr::Drawing
