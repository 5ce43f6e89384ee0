#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Misc {

/// A material of which only the density is known.
class YKR_API PhysicMaterial final {
    YKR_VALUE(PhysicMaterial)

public:
    double GetDensity() const;
    void SetDensity(double density);
};

} // namespace Ykr::Misc
