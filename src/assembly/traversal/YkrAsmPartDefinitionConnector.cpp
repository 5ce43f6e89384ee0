/*
 * Walks a part definition: its annotations and its views where the options ask for them, then its
 * representation items whatever the flags say. A nonzero status from Enter is returned at once,
 * with no child walked and no Leave.
 */
#include <Ykr/Asm/PartDefinitionConnector.h>
#include <Ykr/Mkp/AnnotationEntityConnector.h>
#include <Ykr/Mkp/ViewConnector.h>
#include <Ykr/Ri/RepresentationItemConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Asm {

PartDefinitionConnector::PartDefinitionConnector(const PartDefinition& part) noexcept : Connector(part) {}

void PartDefinitionConnector::SetProductOccurrenceFather(const ProductOccurrence* occurrence) { father = occurrence; }
const ProductOccurrence* PartDefinitionConnector::GetProductOccurrenceFather() const { return father; }

YkrStatus PartDefinitionConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (const YkrStatus status = visitor->Enter(*this, options))
        return status;
    const PartDefinition& part = GetEntity();
    // NoFailure lets each of the three loops go on past an element that fails. The loops' results
    // are dropped, so after a successful Enter the caller sees only the status of Leave.
    if (Detail::HasFlag(options, TraverseAnnotations))
        Detail::WalkEach<Mkp::AnnotationEntityConnector>(part.GetAnnotations(), visitor, options, Detail::NoFailure);
    if (Detail::HasFlag(options, TraverseViews))
        Detail::WalkEach<Mkp::ViewConnector>(part.GetViews(), visitor, options, Detail::NoFailure);
    Detail::WalkEach<Ri::RepresentationItemConnector>(part.GetRepItems(), visitor, options, Detail::NoFailure);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Asm
