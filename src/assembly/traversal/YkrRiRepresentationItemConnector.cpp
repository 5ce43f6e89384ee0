#include <Ykr/Ri/BrepModelConnector.h>
#include <Ykr/Ri/CurveConnector.h>
#include <Ykr/Ri/PolyBrepModelConnector.h>
#include <Ykr/Ri/PolyWireConnector.h>
#include <Ykr/Ri/RepresentationItemConnector.h>
#include <Ykr/Ri/SetConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Ri {
namespace {

/// The first and last of the types of representation item.
constexpr int kFirstItemType = 232;
constexpr int kLastItemType = 240;

/// Walks the typed connector of an item, and gives its result; a type without one gives 0. `known` is cleared for a
/// type that is no item at all.
YkrStatus WalkTyped(YkrHandle item, Visitor* visitor, const TraverseOptions& options, bool& known) {
    switch (const YkrEEntityType type = Entity(item).GetEntityType()) {
    case YkrEntityTypeRiBrepModel:
        return Detail::WalkAs<BrepModel, BrepModelConnector>(item, visitor, options);
    case YkrEntityTypeRiCurve:
        return Detail::WalkAs<Curve, CurveConnector>(item, visitor, options);
    case YkrEntityTypeRiPolyBrepModel:
        return Detail::WalkAs<PolyBrepModel, PolyBrepModelConnector>(item, visitor, options);
    case YkrEntityTypeRiPolyWire:
        return Detail::WalkAs<PolyWire, PolyWireConnector>(item, visitor, options);
    case YkrEntityTypeRiSet:
        return Detail::WalkAs<Set, SetConnector>(item, visitor, options);
    default:
        known = type >= kFirstItemType && type <= kLastItemType;
        return YkrStatusSuccess;
    }
}

} // namespace

RepresentationItemConnector::RepresentationItemConnector(const RepresentationItem& item) noexcept : Connector(item) {}

YkrStatus RepresentationItemConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    const YkrHandle item = GetEntity().GetId();
    if (Detail::WalkAccess::OnPath(*visitor, item))
        return YkrStatusSuccess;
    visitor->Enter(*this, options);
    bool known = true;
    if (const YkrStatus status = WalkTyped(item, visitor, options, known))
        return status;
    visitor->Leave(*this, options);
    return known ? YkrStatusSuccess : Detail::kUnknownItemType;
}

} // namespace Ykr::Ri
