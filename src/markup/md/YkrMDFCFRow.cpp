#include <Ykr/MD/FCF/Row.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(Row)

YkrStatus Row::GetSemantic(DrawingRow& target) const {
    // The SDK would take a null handle for a request to release.
    if (!GetId())
        return YkrStatusInvalidHandle;
    return ReceiveFetchedData(
        target, [this](YkrMDFCFDrawingRowData* data) { return Call(YkrMDFCFSemanticRowGet, GetId(), data); });
}

} // namespace Ykr::MD::FCF
