#include <Ykr/MaterialAndVisualisationInfos.h>

#include "root/SceneBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(MaterialAndVisualisationInfos)

const UTF8StringArray& MaterialAndVisualisationInfos::GetPathInAssemblyTree() const {
    return CachedArray<UTF8StringArray>(d, d->PathInAssemblyTree);
}
UTF8StringArray& MaterialAndVisualisationInfos::GetPathInAssemblyTree() {
    return CachedArray<UTF8StringArray>(d, d->PathInAssemblyTree);
}

bool MaterialAndVisualisationInfos::HasMaterial() const { return d->Material != nullptr; }
const Graph::Material& MaterialAndVisualisationInfos::GetMaterial() const {
    return CachedRecord<Graph::Material>(d, d->Material);
}
Graph::Material& MaterialAndVisualisationInfos::GetMaterial() { return CachedRecord<Graph::Material>(d, d->Material); }
void MaterialAndVisualisationInfos::SetMaterial(const Graph::Material& material) {
    StoreRecord(d, d->Material, material);
}

bool MaterialAndVisualisationInfos::HasTransform() const { return d->Transform != nullptr; }
const Misc::CartesianTransformation& MaterialAndVisualisationInfos::GetTransform() const {
    return CachedRecord<Misc::CartesianTransformation>(d, d->Transform);
}
void MaterialAndVisualisationInfos::SetTransform(const Misc::CartesianTransformation& transform) {
    StoreRecord(d, d->Transform, transform);
}

signed char MaterialAndVisualisationInfos::GetIsSuppressed() const { return d->IsSuppressed; }
void MaterialAndVisualisationInfos::SetIsSuppressed(signed char suppressed) { d->IsSuppressed = ToFlag(suppressed); }

unsigned short MaterialAndVisualisationInfos::GetLayer() const { return d->Layer; }
void MaterialAndVisualisationInfos::SetLayer(unsigned short layer) { d->Layer = layer; }

unsigned short MaterialAndVisualisationInfos::GetBehaviour() const { return d->Behaviour; }
void MaterialAndVisualisationInfos::SetBehaviour(unsigned short behaviour) { d->Behaviour = behaviour; }

char MaterialAndVisualisationInfos::GetType() const { return d->Type; }
void MaterialAndVisualisationInfos::SetType(char type) { d->Type = type; }

} // namespace Ykr
