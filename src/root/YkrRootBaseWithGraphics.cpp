#include <Ykr/Root/BaseWithGraphics.h>

#include "root/Bindings.h"

namespace Ykr::Root {

YKR_DEFINE_ENTITY(BaseWithGraphics)

const Graphics& BaseWithGraphics::GetGraphics() const { return CachedEntity<Graphics>(d, d->Graphics); }
Graphics& BaseWithGraphics::GetGraphics() { return CachedEntity<Graphics>(d, d->Graphics); }
void BaseWithGraphics::SetGraphics(const Graphics& graphics) { StoreHandle(d, d->Graphics, graphics); }

} // namespace Ykr::Root
