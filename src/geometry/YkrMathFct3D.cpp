/*
 * Supplies the entity members of the 3D function base, bound as a handle only.
 */
#include <Ykr/Math/Fct3D.h>

#include "geometry/Bindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct3D)

} // namespace Ykr::Math
