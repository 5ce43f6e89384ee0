#include <Ykr/PDF/Animation.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(Animation)

UTF8String Animation::GetName() const { return d->Name; }
void Animation::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

const Anim::MotionArray& Animation::GetMotions() const { return CachedArray<Anim::MotionArray>(d, d->Motions); }
Anim::MotionArray& Animation::GetMotions() { return CachedArray<Anim::MotionArray>(d, d->Motions); }
void Animation::SetMotions(const Anim::MotionArray& motions) { StoreArray(d, d->Motions, motions); }

int Animation::GetFramesPerSecond() const { return d->FramesPerSecond; }
void Animation::SetFramesPerSecond(int framesPerSecond) { d->FramesPerSecond = framesPerSecond; }

} // namespace Ykr::PDF
