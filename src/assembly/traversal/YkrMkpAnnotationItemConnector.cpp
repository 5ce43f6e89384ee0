/*
 * Walks an annotation item and, if Enter succeeds and the item's markup tests true, that markup.
 * The markup's status is dropped; Leave is called in either case and gives the result.
 */
#include <Ykr/Mkp/AnnotationItemConnector.h>
#include <Ykr/Mkp/MarkupConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {

AnnotationItemConnector::AnnotationItemConnector(const AnnotationItem& item) noexcept : Connector(item) {}

YkrStatus AnnotationItemConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess && GetEntity().GetMarkup()) {
        MarkupConnector markup(GetEntity().GetMarkup());
        markup.Traverse(visitor, options);
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Mkp
