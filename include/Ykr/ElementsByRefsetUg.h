#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The elements of an NX reference set, as Asm::ProductOccurrenceDataUg holds them. A new one has no name and no
/// elements.
class YKR_API ElementsByRefsetUg final {
    YKR_VALUE(ElementsByRefsetUg)

public:
    /// The name of the reference set.
    UTF8String GetRefset() const;
    void SetRefset(const UTF8String& name);

    /// Changed through the array.
    const UnsignedLongArray& GetElements() const;
    UnsignedLongArray& GetElements();
};

} // namespace Ykr
