#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Anim/KeyFrame.h>
#include <Ykr/PDF/TargetEntitiesArray.h>
#include <Ykr/PDF/TargetEntity.h>

namespace Ykr::PDF::Anim {

/// Moves target entities through key frames, from a time offset on. Its tables hold the handles of committed ones.
/// Commit() creates it; nothing is read back from the SDK.
class YKR_API Motion final : public AbstractEntity {
    YKR_ENTITY(Motion)

public:
    const TargetEntityArray& GetTargetEntities() const;
    TargetEntityArray& GetTargetEntities();
    void SetTargetEntities(const TargetEntityArray& targets);

    const KeyFrameArray& GetKeyFrames() const;
    KeyFrameArray& GetKeyFrames();
    void SetKeyFrames(const KeyFrameArray& keyFrames);

    double GetTimeOffset() const;
    void SetTimeOffset(double offset);

    signed char GetRepeat() const;
    void SetRepeat(signed char repeat);

    /// Asks the SDK for the target entities of each name; `indexes` has one entry for each name. The result has one
    /// array for each name, or none if the SDK failed, and its status. No handle found is registered.
    static TargetEntitiesArray GetEntitiesFromName(const Asm::ModelFile& modelFile, const UTF8StringArray& names,
                                                   const LongArray& indexes);
};

} // namespace Ykr::PDF::Anim
