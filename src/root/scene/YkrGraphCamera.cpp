/*
 * Keeps a camera's projection flag, vectors and lens numbers in the entity's structure. The
 * vectors go through cached record wrappers over their fields, the numbers straight to theirs, and
 * nothing here derives one value from another.
 */
#include <Ykr/Graph/Camera.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(Camera)

signed char Camera::GetOrthographic() const { return d->Orthographic; }
// ToFlag() reduces the argument to 0 or 1, so that both -1 and 2 are stored as 1.
void Camera::SetOrthographic(signed char orthographic) { d->Orthographic = ToFlag(orthographic); }

const Vector3d& Camera::GetLocation() const { return CachedRecord<Vector3d>(d, d->Location); }
Vector3d& Camera::GetLocation() { return CachedRecord<Vector3d>(d, d->Location); }
void Camera::SetLocation(const Vector3d& location) { StoreRecord(d, d->Location, location); }

const Vector3d& Camera::GetLookAt() const { return CachedRecord<Vector3d>(d, d->LookAt); }
Vector3d& Camera::GetLookAt() { return CachedRecord<Vector3d>(d, d->LookAt); }
void Camera::SetLookAt(const Vector3d& target) { StoreRecord(d, d->LookAt, target); }

const Vector3d& Camera::GetUp() const { return CachedRecord<Vector3d>(d, d->Up); }
Vector3d& Camera::GetUp() { return CachedRecord<Vector3d>(d, d->Up); }
// The vector is stored as given, neither normalised nor made perpendicular to the viewing
// direction.
void Camera::SetUp(const Vector3d& up) { StoreRecord(d, d->Up, up); }

double Camera::GetXFovy() const { return d->XFovy; }
void Camera::SetXFovy(double fieldOfView) { d->XFovy = fieldOfView; }

double Camera::GetYFovy() const { return d->YFovy; }
void Camera::SetYFovy(double fieldOfView) { d->YFovy = fieldOfView; }

double Camera::GetAspectRatio() const { return d->AspectRatio; }
// Setting 1.5 here leaves XFovy and YFovy as they were; keeping the three consistent is up to the
// caller.
void Camera::SetAspectRatio(double ratio) { d->AspectRatio = ratio; }

double Camera::GetZNear() const { return d->ZNear; }
void Camera::SetZNear(double distance) { d->ZNear = distance; }

double Camera::GetZFar() const { return d->ZFar; }
// The far distance is not compared with the near one, so the two may be set in either order.
void Camera::SetZFar(double distance) { d->ZFar = distance; }

double Camera::GetZoomFactor() const { return d->ZoomFactor; }
void Camera::SetZoomFactor(double factor) { d->ZoomFactor = factor; }

} // namespace Ykr::Graph
