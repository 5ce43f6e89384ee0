#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Transformation.h>

namespace Ykr::Ri {

/// An item that is a placement, given by a transformation. Commit() creates it, and Edit() changes it.
class YKR_API CoordinateSystem final : public AbstractEntity {
    YKR_ENTITY(CoordinateSystem)

public:
    const Misc::Transformation& GetTransformation() const;
    Misc::Transformation& GetTransformation();
    void SetTransformation(const Misc::Transformation& transformation);

    /// Sends the local changes to the existing item, and fetches it again on success.
    /// References from GetTransformation() end, whatever the status.
    YkrStatus Edit();
};

} // namespace Ykr::Ri
