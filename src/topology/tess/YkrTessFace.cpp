#include <Ykr/Tess/Face.h>

#include "topology/ItemBindings.h"

namespace Ykr::Tess {

YKR_DEFINE_VALUE(Face)

const UnsignedLongArray& Face::GetStyleIndexes() const { return CachedArray<UnsignedLongArray>(d, d->StyleIndexes); }
UnsignedLongArray& Face::GetStyleIndexes() { return CachedArray<UnsignedLongArray>(d, d->StyleIndexes); }

unsigned int Face::GetStartWire() const { return d->StartWire; }
void Face::SetStartWire(unsigned int start) { d->StartWire = start; }

const UnsignedLongArray& Face::GetSizesWires() const { return CachedArray<UnsignedLongArray>(d, d->SizesWires); }
UnsignedLongArray& Face::GetSizesWires() { return CachedArray<UnsignedLongArray>(d, d->SizesWires); }

unsigned short Face::GetUsedEntitiesFlags() const { return d->UsedEntitiesFlags; }
void Face::SetUsedEntitiesFlags(unsigned short flags) { d->UsedEntitiesFlags = flags; }

unsigned int Face::GetStartTriangulated() const { return d->StartTriangulated; }
void Face::SetStartTriangulated(unsigned int start) { d->StartTriangulated = start; }

const UnsignedLongArray& Face::GetSizesTriangulated() const {
    return CachedArray<UnsignedLongArray>(d, d->SizesTriangulated);
}
UnsignedLongArray& Face::GetSizesTriangulated() { return CachedArray<UnsignedLongArray>(d, d->SizesTriangulated); }

signed char Face::GetIsRGBA() const { return d->IsRGBA; }
void Face::SetIsRGBA(signed char isRGBA) { d->IsRGBA = ToFlag(isRGBA); }

const ByteArray& Face::GetRGBAVertices() const { return CachedArray<ByteArray>(d, d->RGBAVertices); }
ByteArray& Face::GetRGBAVertices() { return CachedArray<ByteArray>(d, d->RGBAVertices); }

unsigned short Face::GetBehaviour() const { return d->Behaviour; }
void Face::SetBehaviour(unsigned short behaviour) { d->Behaviour = behaviour; }

unsigned int Face::GetTextureCoordIndexesSize() const { return d->TextureCoordIndexesSize; }
void Face::SetTextureCoordIndexesSize(unsigned int size) { d->TextureCoordIndexesSize = size; }

} // namespace Ykr::Tess
