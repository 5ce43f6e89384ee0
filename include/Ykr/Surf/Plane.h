#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/UVParameterization.h>

namespace Ykr::Surf {

/// A plane. It has only what the other surfaces call their transformation and their UV parameterization, here named
/// Trsf and Param. Commit() creates a new surface, and is refused with a handle.
class YKR_API Plane final : public AbstractEntity {
    YKR_ENTITY(Plane)

public:
    const Misc::CartesianTransformation& GetTrsf() const;
    Misc::CartesianTransformation& GetTrsf();
    void SetTrsf(const Misc::CartesianTransformation& transformation);

    const UVParameterization& GetParam() const;
    UVParameterization& GetParam();
    void SetParam(const UVParameterization& parameterization);
};

} // namespace Ykr::Surf
