#include <Ykr/ChainedBuffer.h>

#include <Ykr/Error.h>

#include "runtime/Allocator.h"
#include "runtime/Operations.h"

#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace Ykr {

/// Only the head owns its link. Chains can be long, so both they and their wrappers are taken apart in loops.
struct ChainedBuffer::Private : Detail::Allocated {
    void Adopt(YkrChainedBuffer_t* head) noexcept {
        for (Private* wrapper = DetachNext(); wrapper;)
            delete std::exchange(wrapper, wrapper->DetachNext());
        while (link) {
            Free(link->Buffer);
            Free(std::exchange(link, link->Next));
        }
        link = head;
    }

    Private* DetachNext() noexcept {
        Private* const detached = next ? std::exchange(next->d, nullptr) : nullptr;
        next.reset();
        return detached;
    }

    YkrChainedBuffer_t* link = nullptr;
    std::optional<ChainedBuffer> next;
};

ChainedBuffer::ChainedBuffer() : d(new Private) {}

ChainedBuffer::ChainedBuffer(ChainedBuffer&& other) noexcept : d(std::exchange(other.d, nullptr)) {}

ChainedBuffer& ChainedBuffer::operator=(ChainedBuffer&& other) noexcept {
    std::swap(d, other.d);
    return *this;
}

ChainedBuffer::~ChainedBuffer() {
    if (d)
        d->Adopt(nullptr);
    delete d;
}

bool ChainedBuffer::HasNext() const { return d->link && d->link->Next; }

const ChainedBuffer& ChainedBuffer::GetNext() const {
    if (!HasNext())
        throw Error(YkrStatusAbsent);
    if (!d->next)
        d->next.emplace().d->link = d->link->Next;
    return *d->next;
}

std::uint64_t ChainedBuffer::GetSize() const { return d->link && d->link->Buffer ? d->link->Size : 0; }

UTF8String ChainedBuffer::GetBuffer() const {
    if (!d->link || !d->link->Buffer)
        return nullptr;
    const std::uint64_t size = GetSize();
    if (size > std::numeric_limits<unsigned int>::max())
        throw std::length_error("buffer too long for a UTF8String");
    const bool isText = strnlen(d->link->Buffer, size) + 1 == size;
    return {d->link->Buffer, static_cast<unsigned int>(isText ? size - 1 : size)};
}

void AdoptChain(ChainedBuffer& buffer, YkrChainedBuffer_t* head) noexcept { PrivateOf(buffer)->Adopt(head); }

} // namespace Ykr
