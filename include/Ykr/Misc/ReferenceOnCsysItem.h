#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/CoordinateSystem.h>

namespace Ykr::Misc {

/// Designates an item of a coordinate system by its index. Commit() creates it, once.
class YKR_API ReferenceOnCsysItem final : public AbstractEntity {
    YKR_ENTITY(ReferenceOnCsysItem)

public:
    unsigned short GetIndex() const;
    void SetIndex(unsigned short index);

    const Ri::CoordinateSystem& GetCoordinates() const;
    Ri::CoordinateSystem& GetCoordinates();
    void SetCoordinates(const Ri::CoordinateSystem& coordinates);
};

} // namespace Ykr::Misc
