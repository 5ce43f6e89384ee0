#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/CameraAccessors.h>

namespace Ykr::PDF::Anim {

/// The camera at a key frame: the same settings as a 3D view's camera, in a value of its own.
class YKR_API Camera final : public CameraAccessors<Camera> {
    YKR_VALUE(Camera)
};

} // namespace Ykr::PDF::Anim
