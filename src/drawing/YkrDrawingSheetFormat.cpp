/*
 * Reads and writes the name of a sheet format, as UTF-8 text, and its size.
 */
#include <Ykr/Drawing/SheetFormat.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(SheetFormat)

UTF8String SheetFormat::GetName() const { return d->Name; }
// GetName returns by value, so editing its result does not rename the format; a new name has to
// come through here.
void SheetFormat::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

const Vector2d& SheetFormat::GetSize() const { return CachedRecord<Vector2d>(d, d->Size); }
Vector2d& SheetFormat::GetSize() { return CachedRecord<Vector2d>(d, d->Size); }
void SheetFormat::SetSize(const Vector2d& size) { StoreRecord(d, d->Size, size); }

} // namespace Ykr::Drawing
