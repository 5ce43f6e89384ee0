/*
 * Presents the CATIA V5 data of a product occurrence, reached through the occurrence's handle.
 * Plain numbers are copied to and from the structure behind d, texts are stored through StoreText,
 * and flags pass through ToFlag on the way in. The class identifier is the exception: it is handed
 * out as a pointer and copied in as a block of memory.
 */
#include <Ykr/Asm/ProductOccurrenceDataCV5.h>

#include "assembly/Bindings.h"

#include <cstring>

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceDataCV5)

ProductOccurrenceDataCV5 ProductOccurrenceDataCV5::Create(const ProductOccurrence& occurrence) {
    // Shares the handle of the given occurrence; the type has a get function bound but no create
    // function.
    return ProductOccurrenceDataCV5(occurrence.GetId());
}

UTF8String ProductOccurrenceDataCV5::GetRootFilePath() const { return d->RootFilePath; }
void ProductOccurrenceDataCV5::SetRootFilePath(const UTF8String& path) { StoreText(d, d->RootFilePath, path); }

// The time is passed through as a plain int, with no conversion or range check.
int ProductOccurrenceDataCV5::GetRootModificationTime() const { return d->RootModificationTime; }
void ProductOccurrenceDataCV5::SetRootModificationTime(int time) { d->RootModificationTime = time; }

int ProductOccurrenceDataCV5::GetRootUpdateIndex() const { return d->RootUpdateIndex; }
void ProductOccurrenceDataCV5::SetRootUpdateIndex(int index) { d->RootUpdateIndex = index; }

int ProductOccurrenceDataCV5::GetCurrentAsmProductIdentifier() const { return d->CurrentAsmProductIdentifier; }
void ProductOccurrenceDataCV5::SetCurrentAsmProductIdentifier(int identifier) {
    d->CurrentAsmProductIdentifier = identifier;
}

int ProductOccurrenceDataCV5::GetNotUpdatedAsmProductIdentifier() const { return d->NotUpdatedAsmProductIdentifier; }
void ProductOccurrenceDataCV5::SetNotUpdatedAsmProductIdentifier(int identifier) {
    d->NotUpdatedAsmProductIdentifier = identifier;
}

// Returns a pointer to the stored integers, not a copy, so it must not outlive the structure
// behind d. Through the non-const overload a caller can change single elements without going
// through the setter.
const int* ProductOccurrenceDataCV5::GetCLSID() const { return d->CLSID; }
int* ProductOccurrenceDataCV5::GetCLSID() { return d->CLSID; }
// Copies exactly as many bytes as the field occupies, so clsid must be non-null and point to at
// least that many. memmove allows source and target to overlap, which keeps a call with the
// pointer from GetCLSID well defined.
void ProductOccurrenceDataCV5::SetCLSID(const int* clsid) { std::memmove(d->CLSID, clsid, sizeof d->CLSID); }

YkrBool ProductOccurrenceDataCV5::GetProductInError() const { return d->ProductInError; }
// The parameter is a signed char and may hold more than 0 and 1; what gets stored is the result of
// ToFlag, not the raw value.
void ProductOccurrenceDataCV5::SetProductInError(signed char inError) { d->ProductInError = ToFlag(inError); }

YkrBool ProductOccurrenceDataCV5::GetHasCGMInformation() const { return d->HasCGMInformation; }
void ProductOccurrenceDataCV5::SetHasCGMInformation(signed char hasInformation) {
    d->HasCGMInformation = ToFlag(hasInformation);
}

YkrBool ProductOccurrenceDataCV5::GetFromCATPart() const { return d->FromCATPart; }
void ProductOccurrenceDataCV5::SetFromCATPart(signed char fromPart) { d->FromCATPart = ToFlag(fromPart); }

UTF8String ProductOccurrenceDataCV5::GetVersion() const { return d->Version; }
void ProductOccurrenceDataCV5::SetVersion(const UTF8String& version) { StoreText(d, d->Version, version); }

UTF8String ProductOccurrenceDataCV5::GetPartNumber() const { return d->PartNumber; }
void ProductOccurrenceDataCV5::SetPartNumber(const UTF8String& number) { StoreText(d, d->PartNumber, number); }

} // namespace Ykr::Asm
