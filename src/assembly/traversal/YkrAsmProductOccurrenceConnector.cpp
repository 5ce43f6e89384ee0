#include <Ykr/Asm/PartDefinitionConnector.h>
#include <Ykr/Asm/ProductOccurrenceConnector.h>
#include <Ykr/Mkp/AnnotationEntityConnector.h>
#include <Ykr/Mkp/ViewConnector.h>

#include "assembly/traversal/Walk.h"
#include "runtime/Operations.h"

#include <vector>

namespace Ykr::Asm {
namespace {

using Occurrences = std::vector<const ProductOccurrence*>;

/// The part definition that an occurrence shows, or the last one tried if none is valid. Each occurrence searched has
/// a prototype chain of its own, which ends at its first repeated handle; the hops from one occurrence to its external
/// data end at the first occurrence reached twice.
const PartDefinition& FindPart(const ProductOccurrence& start) {
    Detail::SeenHandles searchedBefore;
    searchedBefore.Insert(start.GetId());
    for (const ProductOccurrence* searched = &start;;) {
        const PartDefinition* part = &searched->GetPart();
        if (*part)
            return *part;
        Detail::ForEachPrototype(*searched, [&](const ProductOccurrence& prototype) {
            part = &prototype.GetPart();
            return static_cast<bool>(*part);
        });
        const ProductOccurrence& external = searched->GetExternalData();
        if (*part || searched->GetPOccurrences().size() != 0 || !external || !searchedBefore.Insert(external.GetId()))
            return *part;
        searched = &external;
    }
}

void AppendChildren(const ProductOccurrence& occurrence, Occurrences& children) {
    const ProductOccurrenceArray& own = occurrence.GetPOccurrences();
    for (unsigned int index = 0; index < own.size(); ++index)
        children.push_back(&own[index]);
}

/// The children to walk under an occurrence that merges what its prototypes and external data hold: its own, or else
/// those of the first prototype that has any; then its external data as one more child, or, if there is still none,
/// the children that the external data gives in the same way. The chains and the hops end as in FindPart().
void CollectSons(const ProductOccurrence& start, Occurrences& children) {
    Detail::SeenHandles searchedBefore;
    searchedBefore.Insert(start.GetId());
    for (const ProductOccurrence* searched = &start;;) {
        AppendChildren(*searched, children);
        if (children.empty()) {
            Detail::ForEachPrototype(*searched, [&](const ProductOccurrence& prototype) {
                AppendChildren(prototype, children);
                return !children.empty();
            });
        }
        const ProductOccurrence& external = searched->GetExternalData();
        if (!external)
            return;
        if (!children.empty()) {
            children.push_back(&external);
            return;
        }
        if (!searchedBefore.Insert(external.GetId()))
            return;
        searched = &external;
    }
}

/// Walks the annotations or the views of an occurrence, or else those of all the valid occurrences along its
/// prototype chain. The results are ignored.
template <class TypedConnector, class Array>
void WalkOwnOrInherited(const ProductOccurrence& occurrence, const Array& (ProductOccurrence::*list)() const,
                        Visitor* visitor, const TraverseOptions& options) {
    if ((occurrence.*list)().size() != 0) {
        Detail::WalkEach<TypedConnector>((occurrence.*list)(), visitor, options, Detail::NoFailure);
        return;
    }
    Detail::ForEachPrototype(occurrence, [&](const ProductOccurrence& prototype) {
        Detail::WalkEach<TypedConnector>((prototype.*list)(), visitor, options, Detail::NoFailure);
        return false;
    });
}

/// Walks a prototype or an external data as an occurrence of its own, once for each visitor.
void WalkSeparately(const ProductOccurrence& occurrence, bool asPrototype, Visitor* visitor,
                    const TraverseOptions& options) {
    if (!occurrence || visitor->FindInMap(occurrence.GetId()))
        return;
    visitor->SetInMap(occurrence.GetId(), &occurrence);
    ProductOccurrenceConnector connector(occurrence);
    if (asPrototype)
        connector.SetPrototypeType(true);
    else
        connector.SetExternalType(true);
    connector.Traverse(visitor, options);
}

} // namespace

ProductOccurrenceConnector::ProductOccurrenceConnector(const ProductOccurrence& occurrence) noexcept
    : Connector(occurrence) {}

void ProductOccurrenceConnector::SetPrototypeType(bool prototype) { prototypeType = prototype; }
bool ProductOccurrenceConnector::GetPrototypeType() const { return prototypeType; }
void ProductOccurrenceConnector::SetExternalType(bool external) { externalType = external; }
bool ProductOccurrenceConnector::GetExternalType() const { return externalType; }
void ProductOccurrenceConnector::SetIsInstanciated(bool instanciated) { isInstanciated = instanciated; }
bool ProductOccurrenceConnector::GetIsInstanciated() const { return isInstanciated; }
void ProductOccurrenceConnector::SetProductOccurrenceFather(const ProductOccurrence* occurrence) {
    father = occurrence;
}
const ProductOccurrence* ProductOccurrenceConnector::GetProductOccurrenceFather() const { return father; }

YkrStatus ProductOccurrenceConnector::GetPart(PartDefinition& part) const {
    if (!IsLoaded()) // The part keeps what it holds, which may be lent by a run that goes on.
        return YkrStatusNotLoaded;
    const PartDefinition& found = FindPart(GetEntity());
    const YkrStatus status = found.GetStatus();
    part = found;
    StoreStatus(part, status);
    return YkrStatusSuccess;
}

YkrStatus ProductOccurrenceConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    const ProductOccurrence& occurrence = GetEntity();
    const Detail::PathStep step(*visitor, occurrence.GetId());
    if (!step)
        return YkrStatusSuccess;

    visitor->Enter(*this, options);
    if (Detail::HasFlag(options, TraverseAnnotations))
        WalkOwnOrInherited<Mkp::AnnotationEntityConnector>(occurrence, &ProductOccurrence::GetAnnotations, visitor,
                                                           options);
    if (Detail::HasFlag(options, TraverseViews))
        WalkOwnOrInherited<Mkp::ViewConnector>(occurrence, &ProductOccurrence::GetViews, visitor, options);

    const bool separately = options.m_bVisitPrototypesSeparately != 0;
    if (const PartDefinition& part = separately ? occurrence.GetPart() : FindPart(occurrence)) {
        const bool walkedBefore = visitor->FindInMap(part.GetId()) != nullptr;
        visitor->SetInMap(part.GetId(), &part);
        PartDefinitionConnector partConnector(part);
        visitor->SetCurrentPOFather(occurrence.GetId());
        partConnector.SetProductOccurrenceFather(&occurrence);
        if (!walkedBefore || options.m_bRevisitSharedParts) {
            if (const YkrStatus status = partConnector.Traverse(visitor, options))
                return status;
        }
        visitor->SetCurrentPOFather(nullptr);
    }

    Occurrences children;
    if (separately) {
        WalkSeparately(occurrence.GetPrototype(), true, visitor, options);
        WalkSeparately(occurrence.GetExternalData(), false, visitor, options);
        AppendChildren(occurrence, children);
    } else {
        CollectSons(occurrence, children);
    }
    for (const ProductOccurrence* child : children) {
        ProductOccurrenceConnector childConnector(*child);
        childConnector.SetProductOccurrenceFather(&occurrence);
        visitor->SetCurrentPOFather(occurrence.GetId());
        const YkrStatus status = childConnector.Traverse(visitor, options);
        visitor->UnsetCurrentPOFather();
        if (status != YkrStatusSuccess)
            return status;
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Asm
