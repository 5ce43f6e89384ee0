/*
 * Exposes one array of 2D points, read through the cached wrapper and replaced as a whole by the
 * setter.
 */
#include <Ykr/Drawing/Vertices.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Vertices)

const Vector2dArray& Vertices::GetPoints() const { return CachedArray<Vector2dArray>(d, d->Points); }
Vector2dArray& Vertices::GetPoints() { return CachedArray<Vector2dArray>(d, d->Points); }
void Vertices::SetPoints(const Vector2dArray& points) { StoreArray(d, d->Points, points); }

} // namespace Ykr::Drawing
