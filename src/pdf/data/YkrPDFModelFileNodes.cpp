#include <Ykr/PDF/ModelFileNodes.h>

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(ModelFileNodes)

ModelFileNodes::ModelFileNodes(const Asm::ModelFile& modelFile, const RW::ParamsPrcWriteHelper& helper)
    : d(NewNode(ClassInfo())) {
    YkrPDFModelFileNodesData* list = nullptr;
    Call(YkrPDFGetModelFileNodes, modelFile.GetId(), helper.GetId(), &list);
    if (list) { // The SDK allocated it, and all that it holds, with Allocate().
        AdoptData(*this, *list);
        Free(list);
    }
}

const NodeArray& ModelFileNodes::GetNodes() const { return CachedArray<NodeArray>(d, d->Nodes); }
NodeArray& ModelFileNodes::GetNodes() { return CachedArray<NodeArray>(d, d->Nodes); }
void ModelFileNodes::SetNodes(const NodeArray& nodes) { StoreArray(d, d->Nodes, nodes); }

} // namespace Ykr::PDF
