#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The SDK's accelerator for Topo::Face::UVPointInside(). Commit() creates it, and is refused once there is a
/// handle; it is never fetched, and the library never deletes it.
class YKR_API FaceUVPointInsideManager final : public AbstractEntity {
    YKR_ENTITY(FaceUVPointInsideManager)

public:
    unsigned int GetFaceSize() const;
    void SetFaceSize(unsigned int faceSize);
};

} // namespace Ykr
