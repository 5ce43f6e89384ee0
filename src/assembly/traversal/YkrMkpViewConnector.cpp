/*
 * Walks the annotations of a view if Enter succeeds. The first one that fails ends the walk with
 * its status and without Leave, whereas an annotation set goes on past such a member.
 */
#include <Ykr/Mkp/AnnotationEntityConnector.h>
#include <Ykr/Mkp/ViewConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {

ViewConnector::ViewConnector(const View& view) noexcept : Connector(view) {}

YkrStatus ViewConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        if (const YkrStatus status = Detail::WalkEach<AnnotationEntityConnector>(GetEntity().GetAnnotations(), visitor,
                                                                                 options, Detail::AnyFailure))
            return status;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Mkp
