#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Ri {

/// An item that is a set of points. Commit() creates it, and Edit() changes it.
class YKR_API PointSet final : public AbstractEntity {
    YKR_ENTITY(PointSet)

public:
    const Vector3dArray& GetPts() const;
    Vector3dArray& GetPts();
    void SetPts(const Vector3dArray& points);

    /// Sends the local changes to the existing item, and fetches it again on success.
    YkrStatus Edit();
};

} // namespace Ykr::Ri
