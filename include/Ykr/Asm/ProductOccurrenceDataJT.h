#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What a JT file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of this
/// class; Commit() does nothing, so the setter changes only this copy.
class YKR_API ProductOccurrenceDataJT final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataJT)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataJT Create(const ProductOccurrence& occurrence);

    /// Bits that say which display fields of the occurrence are valid, as the SDK gives them.
    unsigned short GetValidDisplayFields() const;
    void SetValidDisplayFields(unsigned short fields);
};

} // namespace Ykr::Asm
