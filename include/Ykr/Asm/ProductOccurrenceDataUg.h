#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/ElementsByRefsetUg.h>
#include <Ykr/PromotedBodyUg.h>
#include <Ykr/Sdk/Asm.h>

namespace Ykr::Asm {

/// What an NX file says of a product occurrence. The wrapper holds the occurrence's own handle, in a registry of this
/// class; Commit() does nothing, so the setters change only this copy.
class YKR_API ProductOccurrenceDataUg final : public AbstractEntity {
    YKR_ENTITY(ProductOccurrenceDataUg)

public:
    /// The same as building it on the occurrence's handle: fetched at once, -102 without a handle.
    static ProductOccurrenceDataUg Create(const ProductOccurrence& occurrence);

    UTF8String GetRootFilePath() const;
    void SetRootFilePath(const UTF8String& path);

    UTF8String GetFileName() const;
    void SetFileName(const UTF8String& name);

    UTF8String GetInstanceFileName() const;
    void SetInstanceFileName(const UTF8String& name);

    /// The reference set of the occurrence.
    UTF8String GetRefSet() const;
    void SetRefSet(const UTF8String& refSet);

    UTF8String GetPartUID() const;
    void SetPartUID(const UTF8String& uid);

    unsigned int GetInstanceTag() const;
    void SetInstanceTag(unsigned int tag);

    const PromotedBodyUgArray& GetPromotedBodies() const;
    PromotedBodyUgArray& GetPromotedBodies();
    void SetPromotedBodies(const PromotedBodyUgArray& bodies);

    /// The children in each reference set.
    const ElementsByRefsetUgArray& GetChildrenByRefsets() const;
    ElementsByRefsetUgArray& GetChildrenByRefsets();
    void SetChildrenByRefsets(const ElementsByRefsetUgArray& children);

    /// The solids in each reference set.
    const ElementsByRefsetUgArray& GetSolidsByRefsets() const;
    ElementsByRefsetUgArray& GetSolidsByRefsets();
    void SetSolidsByRefsets(const ElementsByRefsetUgArray& solids);
};

} // namespace Ykr::Asm
