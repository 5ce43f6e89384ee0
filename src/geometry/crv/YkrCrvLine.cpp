/*
 * Defines the line entity; its transformation, parameterization and 2D flag come from the shared
 * accessors.
 */
#include <Ykr/Crv/Line.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Line)

} // namespace Ykr::Crv
