/*
 * Presents the CATIA-specific data of a product occurrence. Create takes the handle of an existing
 * occurrence, and the accessors then work on the structure behind d, which the binding obtains
 * with a get function. No create or edit function is bound for this type, and the setters shown
 * call no SDK entry point themselves.
 */
#include <Ykr/Asm/ProductOccurrenceCat.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_ENTITY(ProductOccurrenceCat)

ProductOccurrenceCat ProductOccurrenceCat::Create(const ProductOccurrence& occurrence) {
    // Builds the wrapper on the occurrence's own handle, so both name the same SDK entity and no
    // new one is created.
    return ProductOccurrenceCat(occurrence.GetId());
}

YkrEProductOccurrenceTypeCat ProductOccurrenceCat::GetCatiaFileType() const { return d->CatiaFileType; }
void ProductOccurrenceCat::SetCatiaFileType(YkrEProductOccurrenceTypeCat type) { d->CatiaFileType = type; }

int ProductOccurrenceCat::GetModelNumber() const { return d->ModelNumber; }
void ProductOccurrenceCat::SetModelNumber(int number) { d->ModelNumber = number; }

unsigned int ProductOccurrenceCat::GetIdWorkspace() const { return d->IdWorkspace; }
void ProductOccurrenceCat::SetIdWorkspace(unsigned int workspace) { d->IdWorkspace = workspace; }

int ProductOccurrenceCat::GetTypeWorkspace() const { return d->TypeWorkspace; }
void ProductOccurrenceCat::SetTypeWorkspace(int type) { d->TypeWorkspace = type; }

UTF8String ProductOccurrenceCat::GetModelName() const { return d->ModelName; }
// Text fields are raw pointers in the SDK structure, so they are replaced through StoreText, which
// gets d along with the field, and not by a plain assignment.
void ProductOccurrenceCat::SetModelName(const UTF8String& name) { StoreText(d, d->ModelName, name); }

UTF8String ProductOccurrenceCat::GetUser() const { return d->User; }
void ProductOccurrenceCat::SetUser(const UTF8String& user) { StoreText(d, d->User, user); }

UTF8String ProductOccurrenceCat::GetDatm() const { return d->Datm; }
// The value is kept as text, as is Timem; nothing here parses it or checks its format.
void ProductOccurrenceCat::SetDatm(const UTF8String& date) { StoreText(d, d->Datm, date); }

UTF8String ProductOccurrenceCat::GetTimem() const { return d->Timem; }
void ProductOccurrenceCat::SetTimem(const UTF8String& time) { StoreText(d, d->Timem, time); }

UTF8String ProductOccurrenceCat::GetVersion() const { return d->Version; }
void ProductOccurrenceCat::SetVersion(const UTF8String& version) { StoreText(d, d->Version, version); }

UTF8String ProductOccurrenceCat::GetRelease() const { return d->Release; }
void ProductOccurrenceCat::SetRelease(const UTF8String& release) { StoreText(d, d->Release, release); }

} // namespace Ykr::Asm
