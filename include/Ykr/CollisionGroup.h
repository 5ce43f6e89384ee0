#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/TransfoRepresentationItem.h>

namespace Ykr {

/// The placed items on one side of a collision test.
class YKR_API CollisionGroup final {
    YKR_VALUE(CollisionGroup)

public:
    const TransfoRepresentationItemArray& GetRepresentationItems() const;
    TransfoRepresentationItemArray& GetRepresentationItems();
    void SetRepresentationItems(const TransfoRepresentationItemArray& items);
};

} // namespace Ykr
