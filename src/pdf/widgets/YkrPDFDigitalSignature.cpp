#include <Ykr/PDF/DigitalSignature.h>

#include <Ykr/PDF/Document.h>

#include "pdf/WidgetBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(DigitalSignature)

DigitalSignature::DigitalSignature(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

DigitalSignature::operator Field() const { return SharingCellOf<Field>(*this); }

} // namespace Ykr::PDF
