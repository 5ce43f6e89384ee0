/*
 * Walks a model file by walking its root occurrences in turn between one Enter and one Leave,
 * whose results are both ignored. The first root that gives a nonzero status ends the walk with
 * that status, and Leave is then not called.
 */
#include <Ykr/Asm/ModelFileConnector.h>
#include <Ykr/Asm/ProductOccurrenceConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Asm {

ModelFileConnector::ModelFileConnector(const ModelFile& model) noexcept : Connector(model) {}

YkrStatus ModelFileConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    visitor->Enter(*this, options);
    // The roots are counted again before each, in case the visitor changes them.
    for (unsigned int index = 0; index < GetEntity().GetPOccurrences().size(); ++index) {
        visitor->UnsetCurrentPOFather();
        ProductOccurrenceConnector root(GetEntity().GetPOccurrences()[index]);
        if (const YkrStatus status = root.Traverse(visitor, options))
            return status;
    }
    visitor->Leave(*this, options);
    return YkrStatusSuccess;
}

} // namespace Ykr::Asm
