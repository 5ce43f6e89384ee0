/*
 * Walks the members of an annotation set and ignores their results, with the set's handle on the
 * visitor's path meanwhile.
 */
#include <Ykr/Mkp/AnnotationEntityConnector.h>
#include <Ykr/Mkp/AnnotationSetConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {

AnnotationSetConnector::AnnotationSetConnector(const AnnotationSet& set) noexcept : Connector(set) {}

YkrStatus AnnotationSetConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    // The step has to live through the loop below: a member that leads back to this set is then
    // found on the path and skipped.
    const Detail::PathStep step(*visitor, GetEntity().GetId());
    if (!step)
        return YkrStatusSuccess;
    if (visitor->Enter(*this, options) == YkrStatusSuccess)
        Detail::WalkEach<AnnotationEntityConnector>(GetEntity().GetAnnotations(), visitor, options, Detail::NoFailure);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Mkp
