/*
 * Presents the SolidWorks data of a product occurrence, reached through the occurrence's handle.
 * Besides scalars and texts it holds a list of AttachmentsInfosSLW values, which callers can edit
 * through a reference or replace through the setter.
 */
#include <Ykr/Asm/ProductOccurrenceDataSLW.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataSLW)

ProductOccurrenceDataSLW ProductOccurrenceDataSLW::Create(const ProductOccurrence& occurrence) {
    // Uses the occurrence's handle as it is, creating no entity of its own.
    return ProductOccurrenceDataSLW(occurrence.GetId());
}

UTF8String ProductOccurrenceDataSLW::GetNodeSlwID() const { return d->NodeSlwID; }
void ProductOccurrenceDataSLW::SetNodeSlwID(const UTF8String& node) { StoreText(d, d->NodeSlwID, node); }

// Index and name of the configuration are separate fields; setting one does not update the other.
int ProductOccurrenceDataSLW::GetIndexCfg() const { return d->IndexCfg; }
void ProductOccurrenceDataSLW::SetIndexCfg(int index) { d->IndexCfg = index; }

UTF8String ProductOccurrenceDataSLW::GetCfgName() const { return d->CfgName; }
void ProductOccurrenceDataSLW::SetCfgName(const UTF8String& name) { StoreText(d, d->CfgName, name); }

YkrEProductOccurrenceTypeSLW ProductOccurrenceDataSLW::GetType() const { return d->Type; }
void ProductOccurrenceDataSLW::SetType(YkrEProductOccurrenceTypeSLW type) { d->Type = type; }

// The accessor name differs from the field it serves, which is d->Attachements. Both overloads go
// through the same cached array, so edits made through the non-const one concern the list that
// this one reads.
const AttachmentsInfosSLWArray& ProductOccurrenceDataSLW::Getm_psAttachements() const {
    return CachedArray<AttachmentsInfosSLWArray>(d, d->Attachements);
}
AttachmentsInfosSLWArray& ProductOccurrenceDataSLW::Getm_psAttachements() {
    return CachedArray<AttachmentsInfosSLWArray>(d, d->Attachements);
}
void ProductOccurrenceDataSLW::Setm_psAttachements(const AttachmentsInfosSLWArray& attachments) {
    StoreArray(d, d->Attachements, attachments);
}

} // namespace Ykr::Asm
