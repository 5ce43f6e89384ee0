/*
 * Gives access to a picture's index, position and size. The index is a plain number in the record,
 * while position and size go through the record helpers.
 */
#include <Ykr/Drawing/Picture.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Picture)

unsigned int Picture::GetPictureIndex() const { return d->PictureIndex; }
// Nothing here compares the index with a list of pictures, so the caller must pass one that
// exists.
void Picture::SetPictureIndex(unsigned int index) { d->PictureIndex = index; }

const Vector2d& Picture::GetPosition() const { return CachedRecord<Vector2d>(d, d->Position); }
Vector2d& Picture::GetPosition() { return CachedRecord<Vector2d>(d, d->Position); }
void Picture::SetPosition(const Vector2d& position) { StoreRecord(d, d->Position, position); }

const Vector2d& Picture::GetSize() const { return CachedRecord<Vector2d>(d, d->Size); }
Vector2d& Picture::GetSize() { return CachedRecord<Vector2d>(d, d->Size); }
void Picture::SetSize(const Vector2d& size) { StoreRecord(d, d->Size, size); }

} // namespace Ykr::Drawing
