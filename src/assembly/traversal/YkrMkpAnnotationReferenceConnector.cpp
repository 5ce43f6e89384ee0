/*
 * Presents an annotation reference to the visitor as a leaf, Enter and then Leave. Both results
 * are ignored, so the caller gets success whatever they give.
 */
#include <Ykr/Mkp/AnnotationReferenceConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {

AnnotationReferenceConnector::AnnotationReferenceConnector(const AnnotationReference& reference) noexcept
    : Connector(reference) {}

YkrStatus AnnotationReferenceConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    visitor->Enter(*this, options);
    visitor->Leave(*this, options);
    return YkrStatusSuccess;
}

} // namespace Ykr::Mkp
