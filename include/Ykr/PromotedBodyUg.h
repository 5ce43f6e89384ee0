#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// A promoted body of an NX occurrence, as Asm::ProductOccurrenceDataUg holds them. A new one is all zero.
class YKR_API PromotedBodyUg final {
    YKR_VALUE(PromotedBodyUg)

public:
    /// The tag of the base occurrence.
    unsigned int GetBaseTagOcc() const;
    void SetBaseTagOcc(unsigned int tag);

    unsigned int GetBaseTag() const;
    void SetBaseTag(unsigned int tag);

    unsigned int GetPromotedBodyID() const;
    void SetPromotedBodyID(unsigned int identifier);
};

} // namespace Ykr
