#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Ri {

/// A model that is known only by its tessellation, which a RepresentationItem on the same handle gives.
/// Commit() creates it, and Edit() changes it.
class YKR_API PolyBrepModel final : public AbstractEntity {
    YKR_ENTITY(PolyBrepModel)

public:
    signed char GetIsClosed() const;
    void SetIsClosed(signed char isClosed);

    /// Sends the local changes to the existing item. It neither fetches nor stores the status.
    YkrStatus Edit();

    /// The SDK reads the options in `properties` and writes the results there.
    YkrStatus ComputePhysicalProperties(const Vector3d& vector, PhysicalProperties& properties) const;
};

} // namespace Ykr::Ri
