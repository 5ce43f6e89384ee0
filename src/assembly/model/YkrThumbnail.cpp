/*
 * Extracts the preview picture of a file into this object, which then offers the bytes and their
 * format.
 */
#include <Ykr/Thumbnail.h>

#include <Ykr/Sdk/EntryPoints/General.h>

#include "assembly/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Thumbnail)

YkrStatus Thumbnail::ExtractFromFile(const UTF8String& path) {
    return ReceiveData(*this,
                       [&](YkrThumbnailData* data) { return Call(YkrExtractFileThumbnail, path.c_str(), data); });
}

// The bytes only make sense together with GetFormat, which tells how they are encoded.
const ByteArray& Thumbnail::GetBuffer() const { return CachedArray<ByteArray>(d, d->Buffer); }
ByteArray& Thumbnail::GetBuffer() { return CachedArray<ByteArray>(d, d->Buffer); }

YkrEPictureDataFormat Thumbnail::GetFormat() const { return d->Format; }
void Thumbnail::SetFormat(YkrEPictureDataFormat format) { d->Format = format; }

} // namespace Ykr
