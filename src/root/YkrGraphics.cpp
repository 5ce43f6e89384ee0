#include <Ykr/Graphics.h>

#include "root/Bindings.h"

namespace Ykr {

YKR_DEFINE_ENTITY(Graphics)

unsigned int Graphics::GetLayerIndex() const { return d->LayerIndex; }
void Graphics::SetLayerIndex(unsigned int index) { d->LayerIndex = index; }

unsigned int Graphics::GetStyleIndex() const { return d->StyleIndex; }
void Graphics::SetStyleIndex(unsigned int index) { d->StyleIndex = index; }

unsigned short Graphics::GetBehaviour() const { return d->Behaviour; }
void Graphics::SetBehaviour(unsigned short behaviour) { d->Behaviour = behaviour; }

} // namespace Ykr
