/*
 * Defines AmbientLight through the entity macro; its colour accessors are instantiated from a
 * mix-in.
 */
#include <Ykr/Graph/AmbientLight.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(AmbientLight)

} // namespace Ykr::Graph
