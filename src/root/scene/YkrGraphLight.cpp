/*
 * Defines Light through the entity macro, with no accessors beside it.
 */
#include <Ykr/Graph/Light.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(Light)

} // namespace Ykr::Graph
