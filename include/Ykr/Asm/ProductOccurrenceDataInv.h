#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What an Inventor file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of
/// this class; Commit() does nothing, so the setters change only this copy.
class YKR_API ProductOccurrenceDataInv final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataInv)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataInv Create(const ProductOccurrence& occurrence);

    YkrEProductOccurrenceTypeInv GetType() const;
    void SetType(YkrEProductOccurrenceTypeInv type);

    /// The four integers of the class identifier, inside this object.
    const int* GetCLSID() const;
    int* GetCLSID();
    /// Copies four integers.
    void SetCLSID(const int* clsid);

    int GetNodeID() const;
    void SetNodeID(int node);

    /// @name Identifiers, changed through the arrays
    /// @{
    const LongArray& GetOccurrenceID() const;
    LongArray& GetOccurrenceID();

    const LongArray& GetFlexibleOccurrenceIDs() const;
    LongArray& GetFlexibleOccurrenceIDs();
    /// @}

    YkrBool GetIsSubstituted() const;
    void SetIsSubstituted(signed char substituted);
};

} // namespace Ykr::Asm
