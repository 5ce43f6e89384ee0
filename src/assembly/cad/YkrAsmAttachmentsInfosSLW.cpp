/*
 * Exposes one attachment record as a value type whose accessors read and write the SDK structure
 * behind d. Numbers are assigned directly, while the path text goes through StoreText and the path
 * list through CachedArray, which also take d.
 */
#include <Ykr/Asm/AttachmentsInfosSLW.h>

#include "assembly/Bindings.h"

namespace Ykr::Asm {

YKR_DEFINE_VALUE(AttachmentsInfosSLW)

int AttachmentsInfosSLW::GetRiIndex() const { return d->RiIndex; }
void AttachmentsInfosSLW::SetRiIndex(int index) { d->RiIndex = index; }

int AttachmentsInfosSLW::GetConfigID() const { return d->ConfigID; }
void AttachmentsInfosSLW::SetConfigID(int configuration) { d->ConfigID = configuration; }

UTF8String AttachmentsInfosSLW::GetReplacedFilePath() const { return d->ReplacedFilePath; }
void AttachmentsInfosSLW::SetReplacedFilePath(const UTF8String& path) { StoreText(d, d->ReplacedFilePath, path); }

// The list has no setter; changes are made through the reference that the non-const overload
// returns.
const UTF8StringArray& AttachmentsInfosSLW::GetPathsInAssemblyTree() const {
    return CachedArray<UTF8StringArray>(d, d->PathsInAssemblyTree);
}
UTF8StringArray& AttachmentsInfosSLW::GetPathsInAssemblyTree() {
    return CachedArray<UTF8StringArray>(d, d->PathsInAssemblyTree);
}

} // namespace Ykr::Asm
