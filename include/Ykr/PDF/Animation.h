#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Anim/Motion.h>

namespace Ykr::PDF {

/// A named sequence of motions, played at a number of frames per second. An artwork lists it by handle.
/// Commit() creates it; nothing is read back from the SDK.
class YKR_API Animation final : public AbstractEntity {
    YKR_ENTITY(Animation)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    const Anim::MotionArray& GetMotions() const;
    Anim::MotionArray& GetMotions();
    /// Copies the handles of committed motions.
    void SetMotions(const Anim::MotionArray& motions);

    int GetFramesPerSecond() const;
    void SetFramesPerSecond(int framesPerSecond);
};

} // namespace Ykr::PDF
