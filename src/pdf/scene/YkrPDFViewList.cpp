#include <Ykr/PDF/ViewList.h>

#include <Ykr/PDF/DataTable.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(ViewList)

YkrStatus ViewList::BindToTable(const DataTable& table) {
    return Call(YkrPDF3DViewListBindToTable, GetId(), table.GetId());
}

} // namespace Ykr::PDF
