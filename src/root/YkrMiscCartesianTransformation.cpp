#include <Ykr/Misc/CartesianTransformation.h>

#include "root/Bindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(CartesianTransformation)

const Vector3d& CartesianTransformation::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& CartesianTransformation::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void CartesianTransformation::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Vector3d& CartesianTransformation::GetXVector() const { return CachedRecord<Vector3d>(d, d->XVector); }
Vector3d& CartesianTransformation::GetXVector() { return CachedRecord<Vector3d>(d, d->XVector); }
void CartesianTransformation::SetXVector(const Vector3d& xVector) { StoreRecord(d, d->XVector, xVector); }

const Vector3d& CartesianTransformation::GetYVector() const { return CachedRecord<Vector3d>(d, d->YVector); }
Vector3d& CartesianTransformation::GetYVector() { return CachedRecord<Vector3d>(d, d->YVector); }
void CartesianTransformation::SetYVector(const Vector3d& yVector) { StoreRecord(d, d->YVector, yVector); }

const Vector3d& CartesianTransformation::GetScale() const { return CachedRecord<Vector3d>(d, d->Scale); }
Vector3d& CartesianTransformation::GetScale() { return CachedRecord<Vector3d>(d, d->Scale); }
void CartesianTransformation::SetScale(const Vector3d& scale) { StoreRecord(d, d->Scale, scale); }

char CartesianTransformation::GetBehaviour() const { return static_cast<char>(d->Behaviour); }
void CartesianTransformation::SetBehaviour(char behaviour) { d->Behaviour = static_cast<std::uint8_t>(behaviour); }

} // namespace Ykr::Misc
