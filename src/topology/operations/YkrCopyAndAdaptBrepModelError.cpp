/*
 * Implements an error entry that pairs an entity with a list of error codes. Neither has a setter;
 * the non-const getters give access to changeable objects.
 */
#include <Ykr/CopyAndAdaptBrepModelError.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(CopyAndAdaptBrepModelError)

const Entity& CopyAndAdaptBrepModelError::GetEntity() const { return CachedEntity<Entity>(d, d->Entity); }
Entity& CopyAndAdaptBrepModelError::GetEntity() { return CachedEntity<Entity>(d, d->Entity); }

const LongArray& CopyAndAdaptBrepModelError::GetErrors() const { return CachedArray<LongArray>(d, d->Errors); }
LongArray& CopyAndAdaptBrepModelError::GetErrors() { return CachedArray<LongArray>(d, d->Errors); }

} // namespace Ykr
