/*
 * Implements one hit of a collision test: the indexes of two representation items and the type of
 * their collision. CollisionParameter::Compute returns an array of these.
 */
#include <Ykr/CollisionResult.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(CollisionResult)

unsigned int CollisionResult::GetRepresentationItemIndex1() const { return d->RepresentationItemIndex1; }
// The index is stored as given; nothing here compares it with the size of a group.
void CollisionResult::SetRepresentationItemIndex1(unsigned int representationItemIndex1) {
    d->RepresentationItemIndex1 = representationItemIndex1;
}

unsigned int CollisionResult::GetRepresentationItemIndex2() const { return d->RepresentationItemIndex2; }
void CollisionResult::SetRepresentationItemIndex2(unsigned int representationItemIndex2) {
    d->RepresentationItemIndex2 = representationItemIndex2;
}

YkrCollisionType CollisionResult::GetType() const { return d->Type; }
// Changes the type alone and leaves both indexes as they are.
void CollisionResult::SetType(YkrCollisionType type) { d->Type = type; }

} // namespace Ykr
