#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/LightAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Graph {

/// A light that shines along one direction everywhere. Commit() creates it, once.
class YKR_API DirectionalLight final : public AbstractEntity, public LightColorAccessors<DirectionalLight> {
    YKR_ENTITY(DirectionalLight)

public:
    double GetIntensity() const;
    void SetIntensity(double intensity);

    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);
};

} // namespace Ykr::Graph
