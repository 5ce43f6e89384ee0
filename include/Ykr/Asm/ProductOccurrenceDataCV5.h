#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What a CATIA V5 file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of
/// this class; Commit() does nothing, so the setters change only this copy.
class YKR_API ProductOccurrenceDataCV5 final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataCV5)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataCV5 Create(const ProductOccurrence& occurrence);

    UTF8String GetRootFilePath() const;
    void SetRootFilePath(const UTF8String& path);

    int GetRootModificationTime() const;
    void SetRootModificationTime(int time);

    int GetRootUpdateIndex() const;
    void SetRootUpdateIndex(int index);

    int GetCurrentAsmProductIdentifier() const;
    void SetCurrentAsmProductIdentifier(int identifier);

    int GetNotUpdatedAsmProductIdentifier() const;
    void SetNotUpdatedAsmProductIdentifier(int identifier);

    /// The four integers of the class identifier, inside this object.
    const int* GetCLSID() const;
    int* GetCLSID();
    /// Copies four integers.
    void SetCLSID(const int* clsid);

    YkrBool GetProductInError() const;
    void SetProductInError(signed char inError);

    YkrBool GetHasCGMInformation() const;
    void SetHasCGMInformation(signed char hasInformation);

    YkrBool GetFromCATPart() const;
    void SetFromCATPart(signed char fromPart);

    UTF8String GetVersion() const;
    void SetVersion(const UTF8String& version);

    UTF8String GetPartNumber() const;
    void SetPartNumber(const UTF8String& number);
};

} // namespace Ykr::Asm
