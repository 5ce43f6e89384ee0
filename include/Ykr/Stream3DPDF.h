#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr {

/// A 3D stream found in a PDF file on disk: its bytes, whether they are PRC, and an identifier.
///
/// An element of a listed array shows the list's bytes in place, which stay the SDK's: reading them through a const
/// CharArray copies nothing. A byte that the non-const `operator[]` of GetStream() hands out is written in place, the
/// lent bytes around it (4 KiB) kept aside first, and only that byte may be written through it; a resize or an
/// assignment gives the element bytes of its own. Either way the list goes back to the SDK as it was lent. The element
/// must not outlive the array; a copy of it owns its bytes.
class YKR_API Stream3DPDF final {
    YKR_VALUE(Stream3DPDF)

public:
    /// The bytes, which are binary: a zero byte ends nothing.
    const CharArray& GetStream() const;
    CharArray& GetStream();

    signed char GetIsPrc() const;
    void SetIsPrc(signed char isPrc);

    unsigned int GetIdentifier() const;
    void SetIdentifier(unsigned int identifier);

    /// @name Listing the streams of a file
    /// On failure `streams` stays as it was. Otherwise it holds the SDK's list until it is destroyed or refilled.
    /// @{
    static YkrStatus GetStreams(const UTF8String& path, Stream3DPDFArray& streams);
    /// The same through the other entry point; the value is passed as it is.
    static YkrStatus GetStreams(const UTF8String& path, unsigned int value, Stream3DPDFArray& streams);
    /// @}
};

} // namespace Ykr
