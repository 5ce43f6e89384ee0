#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Anim/Appearance.h>
#include <Ykr/PDF/Anim/Camera.h>
#include <Ykr/PDF/Anim/Transformation.h>

namespace Ykr::PDF::Anim {

/// One frame of a motion: a time, an interpolation mask, and up to three optional parts.
///
/// A part is absent until its setter adds it, and its getter throws Error with -105 while it is. Commit() creates the
/// key frame; nothing is read back from the SDK.
class YKR_API KeyFrame final : public AbstractEntity {
    YKR_ENTITY(KeyFrame)

public:
    double GetTime() const;
    void SetTime(double time);

    int GetInterpolationMask() const;
    void SetInterpolationMask(int mask);

    bool HasTransformationData() const;
    const Transformation& GetTransformationData() const;
    Transformation& GetTransformationData();
    void SetTransformationData(const Transformation& transformation);

    bool HasAppearanceData() const;
    const Appearance& GetAppearanceData() const;
    Appearance& GetAppearanceData();
    void SetAppearanceData(const Appearance& appearance);

    bool HasCameraData() const;
    const Camera& GetCameraData() const;
    Camera& GetCameraData();
    void SetCameraData(const Camera& camera);
};

} // namespace Ykr::PDF::Anim
