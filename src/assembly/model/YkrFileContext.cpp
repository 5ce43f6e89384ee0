/*
 * Wraps the record of a file name and its contexts, with the contexts cached as an array.
 */
#include <Ykr/FileContext.h>

#include "assembly/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(FileContext)

UTF8String FileContext::GetFileName() const { return d->FileName; }
// Goes through StoreText because the field holds a text and not a plain value.
void FileContext::SetFileName(const UTF8String& fileName) { StoreText(d, d->FileName, fileName); }

const UTF8StringArray& FileContext::GetContexts() const { return CachedArray<UTF8StringArray>(d, d->Contexts); }
UTF8StringArray& FileContext::GetContexts() { return CachedArray<UTF8StringArray>(d, d->Contexts); }

} // namespace Ykr
