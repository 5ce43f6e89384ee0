#pragma once

#include <Ykr/CollisionGroup.h>
#include <Ykr/CollisionResult.h>
#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The parameters of a collision test, which Compute() runs.
class YKR_API CollisionParameter final {
    YKR_VALUE(CollisionParameter)

public:
    double GetSafetyDistance() const;
    void SetSafetyDistance(double safetyDistance);

    double GetContactLimit() const;
    void SetContactLimit(double contactLimit);

    double GetTessellationTolerance() const;
    void SetTessellationTolerance(double tessellationTolerance);

    /// The array gives its records back to the SDK when it is destroyed. A failure does not throw: it gives an empty
    /// array, as when nothing collides, and reports the status through LogError().
    CollisionResultArray Compute(const CollisionGroup& first, const CollisionGroup& second) const;
};

} // namespace Ykr
