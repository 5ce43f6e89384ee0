#include <Ykr/PDF/CameraAccessors.h>

#include <Ykr/PDF/Anim/Camera.h>
#include <Ykr/PDF/View.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {
namespace {

template <class Kind> const auto& CameraNodeOf(const CameraAccessors<Kind>& camera) {
    return PrivateOf(static_cast<const Kind&>(camera));
}

template <class Kind> auto& CameraDataOf(const CameraAccessors<Kind>& camera) {
    return *DataOf(static_cast<const Kind&>(camera));
}

} // namespace

template <class Kind> const Vector3d& CameraAccessors<Kind>::GetPosition() const {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Position);
}
template <class Kind> Vector3d& CameraAccessors<Kind>::GetPosition() {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Position);
}
template <class Kind> void CameraAccessors<Kind>::SetPosition(const Vector3d& position) {
    StoreRecord(CameraNodeOf(*this), CameraDataOf(*this).Position, position);
}

template <class Kind> const Vector3d& CameraAccessors<Kind>::GetTarget() const {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Target);
}
template <class Kind> Vector3d& CameraAccessors<Kind>::GetTarget() {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Target);
}
template <class Kind> void CameraAccessors<Kind>::SetTarget(const Vector3d& target) {
    StoreRecord(CameraNodeOf(*this), CameraDataOf(*this).Target, target);
}

template <class Kind> const Vector3d& CameraAccessors<Kind>::GetUp() const {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Up);
}
template <class Kind> Vector3d& CameraAccessors<Kind>::GetUp() {
    return CachedRecord<Vector3d>(CameraNodeOf(*this), CameraDataOf(*this).Up);
}
template <class Kind> void CameraAccessors<Kind>::SetUp(const Vector3d& up) {
    StoreRecord(CameraNodeOf(*this), CameraDataOf(*this).Up, up);
}

template <class Kind> double CameraAccessors<Kind>::GetZoom() const { return CameraDataOf(*this).Zoom; }
template <class Kind> void CameraAccessors<Kind>::SetZoom(double zoom) { CameraDataOf(*this).Zoom = zoom; }

template <class Kind> YkrPDFEProjectionMode CameraAccessors<Kind>::GetProjectionMode() const {
    return CameraDataOf(*this).ProjectionMode;
}
template <class Kind> void CameraAccessors<Kind>::SetProjectionMode(YkrPDFEProjectionMode mode) {
    CameraDataOf(*this).ProjectionMode = mode;
}

template <class Kind> double CameraAccessors<Kind>::GetFieldOfView() const { return CameraDataOf(*this).FieldOfView; }
template <class Kind> void CameraAccessors<Kind>::SetFieldOfView(double fieldOfView) {
    CameraDataOf(*this).FieldOfView = fieldOfView;
}

template class CameraAccessors<View>;
template class CameraAccessors<Anim::Camera>;

} // namespace Ykr::PDF
