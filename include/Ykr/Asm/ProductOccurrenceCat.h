#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What a CATIA file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of
/// this class; Commit() does nothing, so the setters change only this copy.
class YKR_API ProductOccurrenceCat final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceCat)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceCat Create(const ProductOccurrence& occurrence);

    YkrEProductOccurrenceTypeCat GetCatiaFileType() const;
    void SetCatiaFileType(YkrEProductOccurrenceTypeCat type);

    int GetModelNumber() const;
    void SetModelNumber(int number);

    unsigned int GetIdWorkspace() const;
    void SetIdWorkspace(unsigned int workspace);

    int GetTypeWorkspace() const;
    void SetTypeWorkspace(int type);

    UTF8String GetModelName() const;
    void SetModelName(const UTF8String& name);

    UTF8String GetUser() const;
    void SetUser(const UTF8String& user);

    /// The date of the last change.
    UTF8String GetDatm() const;
    void SetDatm(const UTF8String& date);

    /// The time of the last change.
    UTF8String GetTimem() const;
    void SetTimem(const UTF8String& time);

    UTF8String GetVersion() const;
    void SetVersion(const UTF8String& version);

    UTF8String GetRelease() const;
    void SetRelease(const UTF8String& release);
};

} // namespace Ykr::Asm
