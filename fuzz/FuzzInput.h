#pragma once

// The reader of a fuzz input that the targets share.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Ykr::Fuzz {

/// Reads values from the bytes of an input, which reads as zeros past its end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    /// The next bytes of the input, padded with zeros at its end.
    template <class Value> Value Next() {
        Value value{};
        Bytes(&value, sizeof value);
        return value;
    }

    /// Fills `length` bytes, with zeros where the input ends.
    void Bytes(void* destination, std::size_t length) {
        const std::size_t taken = std::min(length, size - position);
        if (taken != 0)
            std::memcpy(destination, data + position, taken);
        std::memset(static_cast<std::uint8_t*>(destination) + taken, 0, length - taken);
        position += taken;
    }

    /// The rest of the input, as whole values.
    template <class Value> std::vector<Value> Rest() {
        std::vector<Value> values((size - position) / sizeof(Value));
        if (!values.empty())
            std::memcpy(values.data(), data + position, values.size() * sizeof(Value));
        return values;
    }

    std::size_t Position() const { return position; }
    /// The number of bytes not read yet.
    std::size_t Left() const { return size - position; }
    /// Goes back or forth to a position that Position() gave.
    void Seek(std::size_t offset) { position = std::min(offset, size); }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

} // namespace Ykr::Fuzz
