#include <Ykr/PlainArray.h>

#include "runtime/Accessors.h"

#include <cstring>

namespace Ykr {
namespace {

/// The layout of a text slot that starts as the empty text.
const Detail::Layout& EmptyTextLayout() {
    static constexpr Detail::Buffer text = [] {
        Detail::Buffer buffer;
        buffer.kind = Detail::Buffer::Kind::Text;
        buffer.required = true;
        return buffer;
    }();
    static constexpr Detail::Layout layout{sizeof(char*), &Detail::kDefaultOf<char*>, false, &text, 1, nullptr, 0,
                                           false};
    return layout;
}

} // namespace

const char* CharArray::GetArray() const { return ElementsOf(*this); }

UTF8String CharArray::ToUTF8String() const {
    const char* const characters = GetArray();
    return characters ? UTF8String(characters, static_cast<unsigned int>(strnlen(characters, size()))) : UTF8String();
}

UTF8StringArray::UTF8StringArray() : d(Detail::LayoutOf<char*>()) {}

void UTF8StringArray::resize(unsigned int count) {
    Detail::ResizeArray(Detail::NodeIn(d), count, size() == 0 ? Detail::LayoutOf<char*>() : EmptyTextLayout());
}

void UTF8StringArray::clear() { resize(0); }

UTF8String UTF8StringArray::operator[](unsigned int index) const { return ElementsOf(*this)[index]; }
UTF8StringRef UTF8StringArray::operator[](unsigned int index) { return TextSlotView(Detail::NodeIn(d), 0, index); }

UTF8String UTF8StringArray::at(unsigned int index) const { return (*this)[d.Checked(index)]; }
UTF8StringRef UTF8StringArray::at(unsigned int index) { return (*this)[d.Checked(index)]; }

} // namespace Ykr
