#pragma once

#include <Ykr/Asm/AttachmentsInfosSLW.h>
#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What a SolidWorks file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of
/// this class; Commit() does nothing, so the setters change only this copy.
class YKR_API ProductOccurrenceDataSLW final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataSLW)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataSLW Create(const ProductOccurrence& occurrence);

    UTF8String GetNodeSlwID() const;
    void SetNodeSlwID(const UTF8String& node);

    int GetIndexCfg() const;
    void SetIndexCfg(int index);

    UTF8String GetCfgName() const;
    void SetCfgName(const UTF8String& name);

    YkrEProductOccurrenceTypeSLW GetType() const;
    void SetType(YkrEProductOccurrenceTypeSLW type);

    /// The attachments.
    const AttachmentsInfosSLWArray& Getm_psAttachements() const;
    AttachmentsInfosSLWArray& Getm_psAttachements();
    void Setm_psAttachements(const AttachmentsInfosSLWArray& attachments);
};

} // namespace Ykr::Asm
