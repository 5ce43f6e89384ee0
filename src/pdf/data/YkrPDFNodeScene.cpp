#include <Ykr/PDF/NodeScene.h>

#include <Ykr/PDF/DataTable.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(NodeScene)

YkrStatus NodeScene::BindToTable(const DataTable& table, int value) {
    return Call(YkrPDF3DNodeSceneBindToTable, GetId(), table.GetId(), value);
}

} // namespace Ykr::PDF
