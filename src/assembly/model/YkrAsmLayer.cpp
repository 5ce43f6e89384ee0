/*
 * Pairs a layer's name with its number, as a value type; neither setter checks the other field or
 * looks for duplicates.
 */
#include <Ykr/Asm/Layer.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_VALUE(Layer)

UTF8String Layer::GetLayerName() const { return d->LayerName; }
void Layer::SetLayerName(const UTF8String& name) { StoreText(d, d->LayerName, name); }

unsigned short Layer::GetLayer() const { return d->Layer; }
void Layer::SetLayer(unsigned short index) { d->Layer = index; }

} // namespace Ykr::Asm
