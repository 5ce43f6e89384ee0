#include <Ykr/Tess/Markup.h>

#include "topology/ItemBindings.h"

namespace Ykr::Tess {

YKR_DEFINE_ENTITY(Markup)

const UnsignedLongArray& Markup::GetCodes() const { return CachedArray<UnsignedLongArray>(d, d->Codes); }
UnsignedLongArray& Markup::GetCodes() { return CachedArray<UnsignedLongArray>(d, d->Codes); }

const UTF8StringArray& Markup::GetTexts() const { return CachedArray<UTF8StringArray>(d, d->Texts); }
UTF8StringArray& Markup::GetTexts() { return CachedArray<UTF8StringArray>(d, d->Texts); }

UTF8String Markup::GetLabel() const { return d->Label; }
void Markup::SetLabel(const UTF8String& label) { StoreText(d, d->Label, label); }

unsigned char Markup::GetBehaviour() const { return d->Behaviour; }
void Markup::SetBehaviour(unsigned char behaviour) { d->Behaviour = behaviour; }

} // namespace Ykr::Tess
