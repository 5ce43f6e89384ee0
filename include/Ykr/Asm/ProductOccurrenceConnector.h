#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Connector.h>

namespace Ykr::Asm {

/// A product occurrence: its annotations with TraverseAnnotations and its markup views with TraverseViews (those of its
/// prototypes when it has none of its own), then its part definition, then its children.
///
/// Unless TraverseOptions::m_bVisitPrototypesSeparately is set, an occurrence without a part definition or children
/// of its own takes those of its prototypes or its external data (GetPart() tells how). With it set, the occurrence
/// shows only its own, and its prototype and external data are walked first, as occurrences of their own, once for
/// each visitor. A search along prototypes and external data ends at the first occurrence that comes again, and an
/// occurrence that encloses this connector in the walk is passed over: it gets no Enter(), and gives 0.
///
/// While the part definition and each child are walked, the visitor's current product-occurrence father is the handle
/// of this occurrence, and the child's connector has this occurrence as its father.
class YKR_API ProductOccurrenceConnector final : public Connector<ProductOccurrence> {
public:
    explicit ProductOccurrenceConnector(const ProductOccurrence& occurrence) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;

    /// Whether the occurrence is walked as another's prototype.
    void SetPrototypeType(bool prototype);
    bool GetPrototypeType() const;

    /// Whether the occurrence is walked as another's external data.
    void SetExternalType(bool external);
    bool GetExternalType() const;

    /// A flag for the application; the library neither sets nor reads it.
    void SetIsInstanciated(bool instanciated);
    bool GetIsInstanciated() const;

    /// The occurrence whose child this one is walked as, or null.
    void SetProductOccurrenceFather(const ProductOccurrence* occurrence);
    const ProductOccurrence* GetProductOccurrenceFather() const;

    /// Gives `part` the part definition that the occurrence shows, with its status: its own if valid; else the first
    /// valid one along its prototypes; else, if the occurrence has no children of its own, the one that its external
    /// data shows, found in the same way. When none is valid, `part` gets the last one tried. Gives 0, or -201 while
    /// nothing is loaded, and then leaves `part` as it is.
    YkrStatus GetPart(PartDefinition& part) const;

private:
    const ProductOccurrence* father = nullptr;
    bool isInstanciated = false;
    bool prototypeType = false;
    bool externalType = false;
};

} // namespace Ykr::Asm
