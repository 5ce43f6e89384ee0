#include <Ykr/PDF/Anim/Camera.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF::Anim {

YKR_DEFINE_VALUE(Camera)

} // namespace Ykr::PDF::Anim
