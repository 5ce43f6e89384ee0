/*
 * Implements the settings of a collision test and the test itself. Compute hands the records of
 * both groups and of this object to the library, and ReceiveList turns the records that come back
 * into a CollisionResultArray.
 */
#include <Ykr/CollisionParameter.h>

#include <Ykr/Library.h>

#include "topology/OperationBindings.h"

namespace Ykr {
namespace {

// The entry point that computes also releases: it is called with null for both groups and the
// parameters, and gets just the count and records of an earlier result. ReceiveList takes this
// function as its template argument.
void ReleaseCollisions(std::uint32_t* count, YkrCollisionResultData** records) {
    Call(YkrCollisionCompute, nullptr, nullptr, nullptr, count, records);
}

} // namespace

YKR_DEFINE_VALUE(CollisionParameter)

double CollisionParameter::GetSafetyDistance() const { return d->SafetyDistance; }
void CollisionParameter::SetSafetyDistance(double safetyDistance) { d->SafetyDistance = safetyDistance; }

double CollisionParameter::GetContactLimit() const { return d->ContactLimit; }
void CollisionParameter::SetContactLimit(double contactLimit) { d->ContactLimit = contactLimit; }

double CollisionParameter::GetTessellationTolerance() const { return d->TessellationTolerance; }
void CollisionParameter::SetTessellationTolerance(double tessellationTolerance) {
    d->TessellationTolerance = tessellationTolerance;
}

CollisionResultArray CollisionParameter::Compute(const CollisionGroup& first, const CollisionGroup& second) const {
    CollisionResultArray results;
    const YkrStatus status =
        ReceiveList<ReleaseCollisions>(results, [&](std::uint32_t* count, YkrCollisionResultData** records) {
            return Call(YkrCollisionCompute, DataOf(first), DataOf(second), DataOf(*this), count, records);
        });
    // The status goes to the log and not to the caller, so an empty result does not by itself tell
    // that the test succeeded.
    if (status != YkrStatusSuccess)
        LogError("YkrCollisionCompute", "The collision test failed with status %d\n", status);
    return results;
}

} // namespace Ykr
