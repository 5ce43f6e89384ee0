/*
 * Walks an annotation in two layers: this general connector calls Enter and Leave, and between
 * them runs the connector for the annotation's entity type. A set walks its members through this
 * same connector, so the two call each other for nested sets.
 */
#include <Ykr/Mkp/AnnotationEntityConnector.h>
#include <Ykr/Mkp/AnnotationItemConnector.h>
#include <Ykr/Mkp/AnnotationReferenceConnector.h>
#include <Ykr/Mkp/AnnotationSetConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {
namespace {

/// Walks the typed connector of an annotation, if it has a type that has one. The result is ignored.
void WalkTypedAnnotation(YkrHandle annotation, Visitor* visitor, const TraverseOptions& options) {
    switch (Entity(annotation).GetEntityType()) {
    case YkrEntityTypeMkpAnnotationItem:
        Detail::WalkAs<AnnotationItem, AnnotationItemConnector>(annotation, visitor, options);
        break;
    case YkrEntityTypeMkpAnnotationSet:
        Detail::WalkAs<AnnotationSet, AnnotationSetConnector>(annotation, visitor, options);
        break;
    case YkrEntityTypeMkpAnnotationReference:
        Detail::WalkAs<AnnotationReference, AnnotationReferenceConnector>(annotation, visitor, options);
        break;
    default:
        break;
    }
}

} // namespace

AnnotationEntityConnector::AnnotationEntityConnector(const AnnotationEntity& annotation) noexcept
    : Connector(annotation) {}

YkrStatus AnnotationEntityConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    const YkrHandle annotation = GetEntity().GetId();
    // This only tests the path and puts nothing on it, because the set connector pushes the same
    // handle later and would skip the set if it were there already. A set met inside itself ends
    // here with success, before Enter.
    if (Detail::WalkAccess::OnPath(*visitor, annotation))
        return YkrStatusSuccess;
    if (visitor->Enter(*this, options) == YkrStatusSuccess)
        WalkTypedAnnotation(annotation, visitor, options);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Mkp
