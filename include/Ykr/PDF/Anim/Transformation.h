#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF::Anim {

/// The transformation of a key frame: 16 values, all zero by default. Their order is the SDK's.
class YKR_API Transformation final {
    YKR_VALUE(Transformation)

public:
    /// The 16 values, in place.
    const double* GetMatrix() const;
    double* GetMatrix();
    /// Reads 16 values.
    void SetMatrix(const double* matrix);
};

} // namespace Ykr::PDF::Anim
