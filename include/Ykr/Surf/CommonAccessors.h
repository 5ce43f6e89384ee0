#pragma once

#include <Ykr/Misc/CartesianTransformation.h>
#include <Ykr/UVParameterization.h>

namespace Ykr::Surf {

/// The placement and the parameterization of a typed surface. Both lie inside the surface's structure: the getters give
/// views, and only the data of a transformation reaches the SDK, never its handle.
template <class Derived> class YKR_API CommonAccessors {
public:
    const Misc::CartesianTransformation& GetTransformation() const;
    Misc::CartesianTransformation& GetTransformation();
    void SetTransformation(const Misc::CartesianTransformation& transformation);

    const UVParameterization& GetUVParameterization() const;
    UVParameterization& GetUVParameterization();
    void SetUVParameterization(const UVParameterization& parameterization);
};

} // namespace Ykr::Surf
