#include <Ykr/Tess/Tess3D.h>

#include "topology/ItemBindings.h"

namespace Ykr::Tess {

YKR_DEFINE_ENTITY(Tess3D)

unsigned int Tess3D::GetHasFaces() const { return d->HasFaces; }
void Tess3D::SetHasFaces(unsigned int hasFaces) { d->HasFaces = hasFaces; }

const DoubleArray& Tess3D::GetNormals() const { return CachedArray<DoubleArray>(d, d->Normals); }
DoubleArray& Tess3D::GetNormals() { return CachedArray<DoubleArray>(d, d->Normals); }

const UnsignedLongArray& Tess3D::GetWireIndexes() const { return CachedArray<UnsignedLongArray>(d, d->WireIndexes); }
UnsignedLongArray& Tess3D::GetWireIndexes() { return CachedArray<UnsignedLongArray>(d, d->WireIndexes); }

const UnsignedLongArray& Tess3D::GetTriangulatedIndexes() const {
    return CachedArray<UnsignedLongArray>(d, d->TriangulatedIndexes);
}
UnsignedLongArray& Tess3D::GetTriangulatedIndexes() {
    return CachedArray<UnsignedLongArray>(d, d->TriangulatedIndexes);
}

const FaceArray& Tess3D::GetFaceTessData() const { return CachedArray<FaceArray>(d, d->FaceTessData); }
FaceArray& Tess3D::GetFaceTessData() { return CachedArray<FaceArray>(d, d->FaceTessData); }
void Tess3D::SetFaceTessData(const FaceArray& faces) { StoreArray(d, d->FaceTessData, faces); }

const DoubleArray& Tess3D::GetTextureCoords() const { return CachedArray<DoubleArray>(d, d->TextureCoords); }
DoubleArray& Tess3D::GetTextureCoords() { return CachedArray<DoubleArray>(d, d->TextureCoords); }

signed char Tess3D::GetMustRecalculateNormals() const { return d->MustRecalculateNormals; }
void Tess3D::SetMustRecalculateNormals(signed char mustRecalculate) {
    d->MustRecalculateNormals = ToFlag(mustRecalculate);
}

unsigned char Tess3D::GetNormalsRecalculationFlags() const { return d->NormalsRecalculationFlags; }
void Tess3D::SetNormalsRecalculationFlags(unsigned char flags) { d->NormalsRecalculationFlags = flags; }

double Tess3D::GetCreaseAngle() const { return d->CreaseAngle; }
void Tess3D::SetCreaseAngle(double angle) { d->CreaseAngle = angle; }

} // namespace Ykr::Tess
