#include <Ykr/MD/TextPosition.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(TextPosition)

const Vector3d& TextPosition::GetPosition() const { return CachedRecord<Vector3d>(d, d->Position); }
Vector3d& TextPosition::GetPosition() { return CachedRecord<Vector3d>(d, d->Position); }
void TextPosition::SetPosition(const Vector3d& position) { StoreRecord(d, d->Position, position); }

const Vector3d& TextPosition::GetBaseVector() const { return CachedRecord<Vector3d>(d, d->BaseVector); }
Vector3d& TextPosition::GetBaseVector() { return CachedRecord<Vector3d>(d, d->BaseVector); }
void TextPosition::SetBaseVector(const Vector3d& baseVector) { StoreRecord(d, d->BaseVector, baseVector); }

const Vector3d& TextPosition::GetUpVector() const { return CachedRecord<Vector3d>(d, d->UpVector); }
Vector3d& TextPosition::GetUpVector() { return CachedRecord<Vector3d>(d, d->UpVector); }
void TextPosition::SetUpVector(const Vector3d& upVector) { StoreRecord(d, d->UpVector, upVector); }

} // namespace Ykr::MD
