#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// The flips and the 4 by 4 matrix that place a texture. The default matrix is all zero, not the identity.
/// Commit() creates the entity, and is refused once there is a handle.
class YKR_API TextureTransformation final : public AbstractEntity {
    YKR_ENTITY(TextureTransformation)

public:
    signed char GetTextureFlipS() const;
    void SetTextureFlipS(signed char flip);

    signed char GetTextureFlipT() const;
    void SetTextureFlipT(signed char flip);

    /// The 16 values of the matrix, in the order that the SDK uses.
    const double* GetMatrix() const;
    double* GetMatrix();
    void SetMatrix(const double* matrix);

    signed char GetIs2D() const;
    void SetIs2D(signed char is2D);
};

} // namespace Ykr::Graph
