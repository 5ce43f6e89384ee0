#include <Ykr/PDF/Anim/Motion.h>

#include <Ykr/Asm/ModelFile.h>

#include "pdf/SceneBindings.h"
#include "pdf/animation/TargetEntitiesArrayPrivate.h"

namespace Ykr::PDF::Anim {

YKR_DEFINE_ENTITY(Motion)

const TargetEntityArray& Motion::GetTargetEntities() const {
    return CachedArray<TargetEntityArray>(d, d->TargetEntities);
}
TargetEntityArray& Motion::GetTargetEntities() { return CachedArray<TargetEntityArray>(d, d->TargetEntities); }
void Motion::SetTargetEntities(const TargetEntityArray& targets) { StoreArray(d, d->TargetEntities, targets); }

const KeyFrameArray& Motion::GetKeyFrames() const { return CachedArray<KeyFrameArray>(d, d->KeyFrames); }
KeyFrameArray& Motion::GetKeyFrames() { return CachedArray<KeyFrameArray>(d, d->KeyFrames); }
void Motion::SetKeyFrames(const KeyFrameArray& keyFrames) { StoreArray(d, d->KeyFrames, keyFrames); }

double Motion::GetTimeOffset() const { return d->TimeOffset; }
void Motion::SetTimeOffset(double offset) { d->TimeOffset = offset; }

signed char Motion::GetRepeat() const { return d->Repeat; }
void Motion::SetRepeat(signed char repeat) { d->Repeat = ToFlag(repeat); }

TargetEntitiesArray Motion::GetEntitiesFromName(const Asm::ModelFile& modelFile, const UTF8StringArray& names,
                                                const LongArray& indexes) {
    const std::uint32_t count = names.size();
    YkrHandle** found = nullptr;
    std::uint32_t* counts = nullptr;
    TargetEntitiesArray result;
    result.d->status = Call(YkrPDFGetEntitiesFromName, modelFile.GetId(), count, ElementsOf(names), ElementsOf(indexes),
                            &found, &counts);
    // The three outputs are left for the system's free.
    const SystemBuffer<YkrHandle*> rows(found);
    const SystemBuffer<std::uint32_t> lengths(counts);
    std::vector<SystemBuffer<YkrHandle>> handles;
    for (std::uint32_t name = 0; found && name < count; ++name)
        handles.emplace_back(found[name]);
    if (result.d->status == YkrStatusSuccess && found && counts)
        result.d->Fill(handles, lengths.get());
    return result;
}

} // namespace Ykr::PDF::Anim
