#pragma once

#include <Ykr/Asm/PartDefinition.h>
#include <Ykr/Connector.h>

namespace Ykr::Asm {

/// A part definition: its annotations with TraverseAnnotations, its markup views with TraverseViews, then each of its
/// representation items.
class YKR_API PartDefinitionConnector final : public Connector<PartDefinition> {
public:
    explicit PartDefinitionConnector(const PartDefinition& part) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;

    /// The occurrence whose part definition this is, or null.
    void SetProductOccurrenceFather(const ProductOccurrence* occurrence);
    const ProductOccurrence* GetProductOccurrenceFather() const;

private:
    const ProductOccurrence* father = nullptr;
};

} // namespace Ykr::Asm
