/*
 * Supplies the entity members of the 1D function base, bound as a handle only.
 */
#include <Ykr/Math/Fct1D.h>

#include "geometry/Bindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1D)

} // namespace Ykr::Math
