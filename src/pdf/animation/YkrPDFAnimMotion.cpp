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
    TargetEntitiesArray result;
    // Room for an owner of each row is taken first, so that nothing can fail between the call and the owners.
    TargetEntitiesArray::Private::List<SystemBuffer<YkrHandle>> rows;
    rows.reserve(count);
    YkrHandle** found = nullptr;
    std::uint32_t* counts = nullptr;
    result.d->status = Call(YkrPDFGetEntitiesFromName, modelFile.GetId(), count, ElementsOf(names), ElementsOf(indexes),
                            &found, &counts);
    // The outputs are left for the system's free. The two blocks go back whatever the status; the rows only after a
    // success, the one case in which the SDK promises one of them for each name.
    const SystemBuffer<YkrHandle*> table(found);
    const SystemBuffer<std::uint32_t> lengths(counts);
    if (result.d->status != YkrStatusSuccess || !found)
        return result;
    for (std::uint32_t name = 0; name < count; ++name)
        rows.emplace_back(found[name]);
    if (counts)
        result.d->Fill(rows, counts);
    return result;
}

} // namespace Ykr::PDF::Anim
