#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Misc {

/// A placement: an origin, two axes and a scale. A new one is all zero, scale included, and so not the identity.
///
/// It is an entity of its own, or a view of the placement inside a curve, a surface or another owner. Commit() creates
/// an entity, from a view too, and is refused with a handle.
class YKR_API CartesianTransformation final : public AbstractEntity {
    YKR_ENTITY(CartesianTransformation)

public:
    const Vector3d& GetOrigin() const;
    Vector3d& GetOrigin();
    void SetOrigin(const Vector3d& origin);

    const Vector3d& GetXVector() const;
    Vector3d& GetXVector();
    void SetXVector(const Vector3d& xVector);

    const Vector3d& GetYVector() const;
    Vector3d& GetYVector();
    void SetYVector(const Vector3d& yVector);

    const Vector3d& GetScale() const;
    Vector3d& GetScale();
    void SetScale(const Vector3d& scale);

    char GetBehaviour() const;
    void SetBehaviour(char behaviour);
};

} // namespace Ykr::Misc
