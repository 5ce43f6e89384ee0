#include <Ykr/PDF/NodesReferences.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(NodesReferences)

const UTF8StringArray& NodesReferences::GetUUIDsForNodes() const {
    return CachedArray<UTF8StringArray>(d, d->UUIDsForNodes);
}
UTF8StringArray& NodesReferences::GetUUIDsForNodes() { return CachedArray<UTF8StringArray>(d, d->UUIDsForNodes); }

} // namespace Ykr::PDF
