#include <Ykr/PDF/Layer.h>

#include <Ykr/PDF/Document.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/PDF/Widget.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Layer)

Layer::Layer(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String Layer::GetName() const { return d->Name; }
void Layer::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

YkrBool Layer::GetIsVisible() const { return d->IsVisible; }
void Layer::SetIsVisible(signed char visible) { d->IsVisible = ToFlag(visible); }

YkrStatus Layer::InsertImage(const Image& image) { return Call(YkrPDFImageSetLayer, image.GetId(), GetId()); }

YkrStatus Layer::InsertField(const Widget& field) { return Call(YkrPDFFieldSetLayer, field.GetId(), GetId()); }

} // namespace Ykr::PDF
