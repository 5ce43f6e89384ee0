#include <Ykr/PDF/Anim/KeyFrame.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF::Anim {

YKR_DEFINE_ENTITY(KeyFrame)

double KeyFrame::GetTime() const { return d->Time; }
void KeyFrame::SetTime(double time) { d->Time = time; }

int KeyFrame::GetInterpolationMask() const { return d->InterpolationMask; }
void KeyFrame::SetInterpolationMask(int mask) { d->InterpolationMask = mask; }

bool KeyFrame::HasTransformationData() const { return d->TransformationData != nullptr; }
const Transformation& KeyFrame::GetTransformationData() const {
    return CachedRecord<Transformation>(d, d->TransformationData);
}
Transformation& KeyFrame::GetTransformationData() { return CachedRecord<Transformation>(d, d->TransformationData); }
void KeyFrame::SetTransformationData(const Transformation& transformation) {
    StoreRecord(d, d->TransformationData, transformation);
}

bool KeyFrame::HasAppearanceData() const { return d->AppearanceData != nullptr; }
const Appearance& KeyFrame::GetAppearanceData() const { return CachedRecord<Appearance>(d, d->AppearanceData); }
Appearance& KeyFrame::GetAppearanceData() { return CachedRecord<Appearance>(d, d->AppearanceData); }
void KeyFrame::SetAppearanceData(const Appearance& appearance) { StoreRecord(d, d->AppearanceData, appearance); }

bool KeyFrame::HasCameraData() const { return d->CameraData != nullptr; }
const Camera& KeyFrame::GetCameraData() const { return CachedRecord<Camera>(d, d->CameraData); }
Camera& KeyFrame::GetCameraData() { return CachedRecord<Camera>(d, d->CameraData); }
void KeyFrame::SetCameraData(const Camera& camera) { StoreRecord(d, d->CameraData, camera); }

} // namespace Ykr::PDF::Anim
