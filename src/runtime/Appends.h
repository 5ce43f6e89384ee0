#pragma once

// What an operation that appends to containers of the caller's leaves in them when an exception ends it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Ykr::Detail {

/// The containers of the caller's that one call appends to, each at a position of its own, though one container may
/// stand at several. Each is reached through ToAppendTo(), which remembers its size before the first append through
/// its position, so that the call pays for the containers that it appends to alone.
template <class Container, std::size_t Count> class CallersContainers {
public:
    /// `containers` outlives the call.
    explicit CallersContainers(const std::array<Container*, Count>& containers) : containers(containers) {}
    CallersContainers(const CallersContainers& other) = delete;
    CallersContainers& operator=(const CallersContainers& other) = delete;

    /// Every append goes to what this returns.
    Container& ToAppendTo(std::size_t position) {
        const Positions bit = Positions{1} << position;
        if ((remembered & bit) == 0) {
            sizes[position] = containers[position]->size();
            remembered |= bit;
        }
        return *containers[position];
    }

    /// Each container back to the least size that it was remembered with, its size before the call. Cutting back
    /// frees nothing and cannot fail.
    void CutBack() noexcept {
        for (std::size_t position = 0; position < Count; ++position) {
            Container& container = *containers[position];
            if ((remembered & Positions{1} << position) != 0 && sizes[position] < container.size())
                container.resize(sizes[position]);
        }
    }

private:
    using Positions = std::uint32_t;
    static_assert(Count <= 32, "one bit for each position");

    const std::array<Container*, Count>& containers;
    std::array<typename Container::size_type, Count> sizes; ///< Read only where `remembered` has the position.
    Positions remembered = 0;
};

/// Runs `append`, which appends to the given containers of the caller's through the CallersContainers that it is
/// handed, and returns what it returns. Where an exception leaves it, std::bad_alloc above all, every container is
/// first cut back, so that it holds what it held, value for value, though its capacity may have grown; then the
/// exception goes on. A status that `append` returns keeps what it appended. It is inlined, so that a call that
/// succeeds pays for no frame of its own, only for remembering the size of each container that it appends to.
template <class Container, std::size_t Count, class Append>
[[gnu::always_inline]] inline decltype(auto) AppendAllOrNothing(const std::array<Container*, Count>& containers,
                                                                Append&& append) {
    CallersContainers<Container, Count> callers(containers);
    try {
        return append(callers);
    } catch (...) {
        callers.CutBack();
        throw;
    }
}

} // namespace Ykr::Detail
