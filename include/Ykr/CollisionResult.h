#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Operations.h>

namespace Ykr {

/// A pair of items, by their indexes, and the kind of their collision.
class YKR_API CollisionResult final {
    YKR_VALUE(CollisionResult)

public:
    unsigned int GetRepresentationItemIndex1() const;
    void SetRepresentationItemIndex1(unsigned int representationItemIndex1);

    unsigned int GetRepresentationItemIndex2() const;
    void SetRepresentationItemIndex2(unsigned int representationItemIndex2);

    YkrCollisionType GetType() const;
    void SetType(YkrCollisionType type);
};

} // namespace Ykr
