/*
 * Defines PointLight through the entity macro; its accessors are instantiated from the light
 * mix-ins.
 */
#include <Ykr/Graph/PointLight.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(PointLight)

} // namespace Ykr::Graph
