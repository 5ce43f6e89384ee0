/*
 * Presents the Pro/ENGINEER data of a product occurrence, reached through the occurrence's handle.
 * Beside numbers, texts and flags it gives access to an optional transformation and to a list of
 * further product occurrences. The transformation can be absent and is read-only here, whereas the
 * list can be edited in place or replaced as a whole.
 */
#include <Ykr/Asm/ProductOccurrenceDataProe.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataProe)

ProductOccurrenceDataProe ProductOccurrenceDataProe::Create(const ProductOccurrence& occurrence) {
    // Takes over the occurrence's handle, so the data read is that of the same SDK entity.
    return ProductOccurrenceDataProe(occurrence.GetId());
}

double ProductOccurrenceDataProe::GetAccuracy() const { return d->Accuracy; }
void ProductOccurrenceDataProe::SetAccuracy(double accuracy) { d->Accuracy = accuracy; }

UTF8String ProductOccurrenceDataProe::GetPartName() const { return d->PartName; }
void ProductOccurrenceDataProe::SetPartName(const UTF8String& name) { StoreText(d, d->PartName, name); }

// Member type and identifier are plain integers without a check on their range or on whether they
// fit together.
int ProductOccurrenceDataProe::GetProEMemberType() const { return d->ProEMemberType; }
void ProductOccurrenceDataProe::SetProEMemberType(int type) { d->ProEMemberType = type; }

int ProductOccurrenceDataProe::GetProEMemberId() const { return d->ProEMemberId; }
void ProductOccurrenceDataProe::SetProEMemberId(int identifier) { d->ProEMemberId = identifier; }

YkrBool ProductOccurrenceDataProe::GetXprOrXas() const { return d->XprOrXas; }
// One flag covers two cases, and its getter returns the stored value without saying which of the
// two a given value means.
void ProductOccurrenceDataProe::SetXprOrXas(signed char xprOrXas) { d->XprOrXas = ToFlag(xprOrXas); }

YkrBool ProductOccurrenceDataProe::GetHasFamilyTable() const { return d->HasFamilyTable; }
void ProductOccurrenceDataProe::SetHasFamilyTable(signed char hasTable) { d->HasFamilyTable = ToFlag(hasTable); }

YkrBool ProductOccurrenceDataProe::GetHasBooleanOperation() const { return d->HasBooleanOperation; }
void ProductOccurrenceDataProe::SetHasBooleanOperation(signed char hasOperation) {
    d->HasBooleanOperation = ToFlag(hasOperation);
}

YkrBool ProductOccurrenceDataProe::GetHasFlexibleComponent() const { return d->HasFlexibleComponent; }
void ProductOccurrenceDataProe::SetHasFlexibleComponent(signed char hasComponent) {
    d->HasFlexibleComponent = ToFlag(hasComponent);
}

// Looks at the raw pointer, so asking does not build a wrapper for the transformation.
bool ProductOccurrenceDataProe::HasDefaultExplodePosition() const { return d->DefaultExplodePosition != nullptr; }
// Returns a reference and so cannot report that the transformation is missing; call
// HasDefaultExplodePosition first to tell the two cases apart.
const Misc::CartesianTransformation& ProductOccurrenceDataProe::GetDefaultExplodePosition() const {
    return CachedRecord<Misc::CartesianTransformation>(d, d->DefaultExplodePosition);
}

const ProductOccurrenceArray& ProductOccurrenceDataProe::GetExplodedProducts() const {
    return CachedArray<ProductOccurrenceArray>(d, d->ExplodedProducts);
}
// Gives write access to the cached list, so single entries can be changed without passing a
// complete new array to the setter.
ProductOccurrenceArray& ProductOccurrenceDataProe::GetExplodedProducts() {
    return CachedArray<ProductOccurrenceArray>(d, d->ExplodedProducts);
}
// Replaces the whole list. StoreArray receives d as well as the field, in the same way as
// StoreText does for texts.
void ProductOccurrenceDataProe::SetExplodedProducts(const ProductOccurrenceArray& products) {
    StoreArray(d, d->ExplodedProducts, products);
}

} // namespace Ykr::Asm
