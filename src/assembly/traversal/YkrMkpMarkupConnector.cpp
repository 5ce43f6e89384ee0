/*
 * Presents a markup to the visitor as a leaf: Leave follows whatever Enter gives, and its status
 * is the result.
 */
#include <Ykr/Mkp/MarkupConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Mkp {

MarkupConnector::MarkupConnector(const Markup& markup) noexcept : Connector(markup) {}

YkrStatus MarkupConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    visitor->Enter(*this, options);
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Mkp
