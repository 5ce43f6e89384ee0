#include <Ykr/Misc/ReferenceOnCsysItem.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(ReferenceOnCsysItem)

unsigned short ReferenceOnCsysItem::GetIndex() const { return d->Index; }
void ReferenceOnCsysItem::SetIndex(unsigned short index) { d->Index = index; }

} // namespace Ykr::Misc
