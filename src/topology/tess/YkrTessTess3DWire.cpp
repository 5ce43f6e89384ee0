#include <Ykr/Tess/Tess3DWire.h>

#include "topology/ItemBindings.h"

namespace Ykr::Tess {

YKR_DEFINE_ENTITY(Tess3DWire)

const UnsignedLongArray& Tess3DWire::GetSizesWires() const { return CachedArray<UnsignedLongArray>(d, d->SizesWires); }
UnsignedLongArray& Tess3DWire::GetSizesWires() { return CachedArray<UnsignedLongArray>(d, d->SizesWires); }

signed char Tess3DWire::GetIsRGBA() const { return d->IsRGBA; }
void Tess3DWire::SetIsRGBA(signed char isRGBA) { d->IsRGBA = ToFlag(isRGBA); }

signed char Tess3DWire::GetIsSegmentColor() const { return d->IsSegmentColor; }
void Tess3DWire::SetIsSegmentColor(signed char isSegmentColor) { d->IsSegmentColor = ToFlag(isSegmentColor); }

const ByteArray& Tess3DWire::GetRGBAVertices() const { return CachedArray<ByteArray>(d, d->RGBAVertices); }
ByteArray& Tess3DWire::GetRGBAVertices() { return CachedArray<ByteArray>(d, d->RGBAVertices); }

} // namespace Ykr::Tess
