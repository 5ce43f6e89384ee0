#pragma once

#include <Ykr/Detail/Private.h>
#include <Ykr/UTF8String.h>

namespace Ykr {

/// One link of the chain of memory buffers that an export to memory fills; read-only.
///
/// The object given to the export is the head: it owns the whole chain and the links that GetNext() hands out, until
/// it is destroyed or filled again. A new object reads as one empty link.
class YKR_API ChainedBuffer final {
public:
    ChainedBuffer();
    ChainedBuffer(ChainedBuffer&& other) noexcept;
    ChainedBuffer& operator=(ChainedBuffer&& other) noexcept;
    ~ChainedBuffer();

    bool HasNext() const;
    /// @throws Error with -105 on the last link.
    const ChainedBuffer& GetNext() const;

    /// The number of bytes of this link; 0 if it has no buffer, whatever the SDK counted.
    std::uint64_t GetSize() const;

    /// All GetSize() bytes, less the last where that is the only zero among them; null if the link has no buffer.
    /// @throws std::length_error if they are more than a UTF8String holds.
    UTF8String GetBuffer() const;

private:
    friend struct Detail::Access;
    struct Private;
    Private* d;
};

} // namespace Ykr
