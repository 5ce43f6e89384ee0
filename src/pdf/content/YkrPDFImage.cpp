#include <Ykr/PDF/Image.h>

#include <Ykr/PDF/Document.h>
#include <Ykr/PDF/Layer.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Image)

Image::Image(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String Image::GetFileName() const { return d->FileName; }
void Image::SetFileName(const UTF8String& fileName) { StoreText(d, d->FileName, fileName); }

int Image::GetWidth() const { return d->Width; }
void Image::SetWidth(int width) { d->Width = width; }

int Image::GetHeight() const { return d->Height; }
void Image::SetHeight(int height) { d->Height = height; }

YkrPDFEImageFormat Image::GetFormat() const { return d->Format; }
void Image::SetFormat(YkrPDFEImageFormat format) { d->Format = format; }

YkrStatus Image::SetLayer(const Layer& layer) { return Call(YkrPDFImageSetLayer, GetId(), layer.GetId()); }

} // namespace Ykr::PDF
