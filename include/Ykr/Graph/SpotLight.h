#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/LightAccessors.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Graph {

/// A light that shines from one point around one direction. Commit() creates it, once.
class YKR_API SpotLight final : public AbstractEntity,
                                public LightColorAccessors<SpotLight>,
                                public LightLocationAccessors<SpotLight> {
    YKR_ENTITY(SpotLight)

public:
    const Vector3d& GetDirection() const;
    Vector3d& GetDirection();
    void SetDirection(const Vector3d& direction);

    double GetFallOffAngle() const;
    void SetFallOffAngle(double angle);

    double GetFallOffExponent() const;
    void SetFallOffExponent(double exponent);
};

} // namespace Ykr::Graph
