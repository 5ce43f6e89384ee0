#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Topo/Face.h>

namespace Ykr::Topo {

/// A set of faces, each with its orientation. The two arrays always have the same size: when one changes its size, the
/// other keeps its first elements and gets null faces or zero bytes. Commit() creates it, and is refused once there is
/// a handle.
class YKR_API Shell final : public AbstractEntity {
    YKR_ENTITY(Shell)

public:
    YkrBool GetClosed() const;
    void SetClosed(signed char closed);

    const FaceArray& GetFaces() const;
    FaceArray& GetFaces();
    void SetFaces(const FaceArray& faces);

    /// One byte for each face. Set the faces first, then write through this view.
    const ByteArray& GetOrientationWithShell() const;
    ByteArray& GetOrientationWithShell();
};

} // namespace Ykr::Topo
