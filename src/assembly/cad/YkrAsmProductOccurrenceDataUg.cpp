/*
 * Presents the Unigraphics data of a product occurrence, reached through the occurrence's handle.
 * Texts and the instance tag are single fields of the structure behind d. Three lists hold value
 * types bound in the same header: one of promoted bodies and two of elements grouped by reference
 * set. Each list offers a const view, an editable reference and a setter that replaces it
 * entirely.
 */
#include <Ykr/Asm/ProductOccurrenceDataUg.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataUg)

ProductOccurrenceDataUg ProductOccurrenceDataUg::Create(const ProductOccurrence& occurrence) {
    // Wraps the handle of an existing occurrence; the binding has a get function but none to
    // create such data.
    return ProductOccurrenceDataUg(occurrence.GetId());
}

UTF8String ProductOccurrenceDataUg::GetRootFilePath() const { return d->RootFilePath; }
void ProductOccurrenceDataUg::SetRootFilePath(const UTF8String& path) { StoreText(d, d->RootFilePath, path); }

UTF8String ProductOccurrenceDataUg::GetFileName() const { return d->FileName; }
// File name, instance file name and root file path are independent texts; setting one leaves the
// others as they were.
void ProductOccurrenceDataUg::SetFileName(const UTF8String& name) { StoreText(d, d->FileName, name); }

UTF8String ProductOccurrenceDataUg::GetInstanceFileName() const { return d->InstanceFileName; }
void ProductOccurrenceDataUg::SetInstanceFileName(const UTF8String& name) { StoreText(d, d->InstanceFileName, name); }

UTF8String ProductOccurrenceDataUg::GetRefSet() const { return d->RefSet; }
void ProductOccurrenceDataUg::SetRefSet(const UTF8String& refSet) { StoreText(d, d->RefSet, refSet); }

UTF8String ProductOccurrenceDataUg::GetPartUID() const { return d->PartUID; }
void ProductOccurrenceDataUg::SetPartUID(const UTF8String& uid) { StoreText(d, d->PartUID, uid); }

unsigned int ProductOccurrenceDataUg::GetInstanceTag() const { return d->InstanceTag; }
void ProductOccurrenceDataUg::SetInstanceTag(unsigned int tag) { d->InstanceTag = tag; }

// CachedArray is given d together with the raw field and returns a reference, so the result should
// not be kept beyond the life of this wrapper's data.
const PromotedBodyUgArray& ProductOccurrenceDataUg::GetPromotedBodies() const {
    return CachedArray<PromotedBodyUgArray>(d, d->PromotedBodies);
}
PromotedBodyUgArray& ProductOccurrenceDataUg::GetPromotedBodies() {
    return CachedArray<PromotedBodyUgArray>(d, d->PromotedBodies);
}
// Takes the complete new list; to change a single body, use the non-const getter.
void ProductOccurrenceDataUg::SetPromotedBodies(const PromotedBodyUgArray& bodies) {
    StoreArray(d, d->PromotedBodies, bodies);
}

// Children and solids share the element type ElementsByRefsetUg, so the compiler will not notice
// if the two lists are mixed up.
const ElementsByRefsetUgArray& ProductOccurrenceDataUg::GetChildrenByRefsets() const {
    return CachedArray<ElementsByRefsetUgArray>(d, d->ChildrenByRefsets);
}
ElementsByRefsetUgArray& ProductOccurrenceDataUg::GetChildrenByRefsets() {
    return CachedArray<ElementsByRefsetUgArray>(d, d->ChildrenByRefsets);
}
void ProductOccurrenceDataUg::SetChildrenByRefsets(const ElementsByRefsetUgArray& children) {
    StoreArray(d, d->ChildrenByRefsets, children);
}

const ElementsByRefsetUgArray& ProductOccurrenceDataUg::GetSolidsByRefsets() const {
    return CachedArray<ElementsByRefsetUgArray>(d, d->SolidsByRefsets);
}
ElementsByRefsetUgArray& ProductOccurrenceDataUg::GetSolidsByRefsets() {
    return CachedArray<ElementsByRefsetUgArray>(d, d->SolidsByRefsets);
}
// Stores into SolidsByRefsets alone; the children kept for the same reference sets are not
// adjusted.
void ProductOccurrenceDataUg::SetSolidsByRefsets(const ElementsByRefsetUgArray& solids) {
    StoreArray(d, d->SolidsByRefsets, solids);
}

} // namespace Ykr::Asm
