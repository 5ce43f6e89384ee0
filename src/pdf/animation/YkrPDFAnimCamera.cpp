#include <Ykr/PDF/Anim/Camera.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF::Anim {

YKR_DEFINE_VALUE(Camera)

const Vector3d& Camera::GetPosition() const { return CachedRecord<Vector3d>(d, d->Position); }
Vector3d& Camera::GetPosition() { return CachedRecord<Vector3d>(d, d->Position); }
void Camera::SetPosition(const Vector3d& position) { StoreRecord(d, d->Position, position); }

const Vector3d& Camera::GetTarget() const { return CachedRecord<Vector3d>(d, d->Target); }
Vector3d& Camera::GetTarget() { return CachedRecord<Vector3d>(d, d->Target); }
void Camera::SetTarget(const Vector3d& target) { StoreRecord(d, d->Target, target); }

const Vector3d& Camera::GetUp() const { return CachedRecord<Vector3d>(d, d->Up); }
Vector3d& Camera::GetUp() { return CachedRecord<Vector3d>(d, d->Up); }
void Camera::SetUp(const Vector3d& up) { StoreRecord(d, d->Up, up); }

double Camera::GetZoom() const { return d->Zoom; }
void Camera::SetZoom(double zoom) { d->Zoom = zoom; }

YkrPDFEProjectionMode Camera::GetProjectionMode() const { return d->ProjectionMode; }
void Camera::SetProjectionMode(YkrPDFEProjectionMode mode) { d->ProjectionMode = mode; }

double Camera::GetFieldOfView() const { return d->FieldOfView; }
void Camera::SetFieldOfView(double fieldOfView) { d->FieldOfView = fieldOfView; }

} // namespace Ykr::PDF::Anim
