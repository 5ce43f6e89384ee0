#pragma once

// How the connectors of representation items reach their tessellations.

#include <Ykr/Ri/RepresentationItem.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Detail {

/// Walks the tessellation of an item, through a wrapper of the given class on the handle of the item's tessellation.
/// An item without one has the connector walked on a wrapper without a handle.
template <class Tessellation, class TessellationConnector>
YkrStatus WalkTessellation(YkrHandle item, Visitor* visitor, const TraverseOptions& options) {
    const Ri::RepresentationItem common(item);
    const Tessellation tessellation(common.GetTessBase().GetId());
    TessellationConnector connector(tessellation);
    return connector.Traverse(visitor, options);
}

/// The walk of an item whose only child is its tessellation, which it walks whatever the options say.
template <class Tessellation, class TessellationConnector, class ItemConnector>
YkrStatus WalkItemWithTessellation(ItemConnector& item, Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(item, options) == YkrStatusSuccess) {
        if (const YkrStatus status =
                WalkTessellation<Tessellation, TessellationConnector>(item.GetEntity().GetId(), visitor, options))
            return status;
    }
    return visitor->Leave(item, options);
}

} // namespace Ykr::Detail
