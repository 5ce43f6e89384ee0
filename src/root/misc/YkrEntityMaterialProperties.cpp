#include <Ykr/Entity.h>

#include <Ykr/Misc/MaterialProperties.h>

#include "root/SceneBindings.h"

namespace Ykr {

YkrStatus Entity::GetMaterialProperties(Misc::MaterialProperties& properties) const {
    return ReceiveData(properties, [&](YkrMiscMaterialPropertiesData* data) {
        return Call(YkrMiscGetMaterialProperties, GetId(), data);
    });
}

} // namespace Ykr
