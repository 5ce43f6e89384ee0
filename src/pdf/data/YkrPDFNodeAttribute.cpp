#include <Ykr/PDF/NodeAttribute.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(NodeAttribute)

UTF8String NodeAttribute::GetType() const { return d->Type; }
void NodeAttribute::SetType(const UTF8String& type) { StoreText(d, d->Type, type); }

UTF8String NodeAttribute::GetValue() const { return d->Value; }
void NodeAttribute::SetValue(const UTF8String& value) { StoreText(d, d->Value, value); }

signed char NodeAttribute::GetIsCADAttribute() const { return d->IsCADAttribute; }
void NodeAttribute::SetIsCADAttribute(signed char isCADAttribute) { d->IsCADAttribute = ToFlag(isCADAttribute); }

} // namespace Ykr::PDF
