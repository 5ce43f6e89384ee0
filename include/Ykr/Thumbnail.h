#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Graph.h>

namespace Ykr {

/// The preview picture that a CAD file holds.
class YKR_API Thumbnail final {
    YKR_VALUE(Thumbnail)

public:
    /// Replaces the picture by that of a file. A failure keeps what the SDK wrote; one that writes nothing leaves the
    /// picture as it was.
    YkrStatus ExtractFromFile(const UTF8String& path);

    const ByteArray& GetBuffer() const;
    ByteArray& GetBuffer();

    YkrEPictureDataFormat GetFormat() const;
    void SetFormat(YkrEPictureDataFormat format);
};

} // namespace Ykr
