#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// The flips and the 4 by 4 matrix that place a texture. The default matrix is all zero, not the identity.
/// Commit() creates the entity, and is refused once there is a handle.
class YKR_API TextureTransformation final : public AbstractEntity {
    YKR_ENTITY(TextureTransformation)

public:
    YkrBool GetTextureFlipS() const;
    void SetTextureFlipS(YkrBool flip);

    YkrBool GetTextureFlipT() const;
    void SetTextureFlipT(YkrBool flip);

    /// The 16 values of the matrix, in the order that the SDK uses.
    const double* GetMatrix() const;
    double* GetMatrix();
    void SetMatrix(const double* matrix);

    YkrBool GetIs2D() const;
    void SetIs2D(YkrBool is2D);
};

} // namespace Ykr::Graph
