#include <Ykr/Graph/Picture.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(Picture)

YkrEPictureDataFormat Picture::GetFormat() const { return d->Format; }
void Picture::SetFormat(YkrEPictureDataFormat format) { d->Format = format; }

const ByteArray& Picture::GetBinaryData() const { return CachedArray<ByteArray>(d, d->BinaryData); }
ByteArray& Picture::GetBinaryData() { return CachedArray<ByteArray>(d, d->BinaryData); }

unsigned int Picture::GetPixelWidth() const { return d->PixelWidth; }
void Picture::SetPixelWidth(unsigned int width) { d->PixelWidth = width; }

unsigned int Picture::GetPixelHeight() const { return d->PixelHeight; }
void Picture::SetPixelHeight(unsigned int height) { d->PixelHeight = height; }

} // namespace Ykr::Graph
