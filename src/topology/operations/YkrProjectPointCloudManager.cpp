/*
 * Defines an entity without accessors; ProjectedPointCloud::ProjectPointCloud uses its id.
 */
#include <Ykr/ProjectPointCloudManager.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_ENTITY(ProjectPointCloudManager)

} // namespace Ykr
