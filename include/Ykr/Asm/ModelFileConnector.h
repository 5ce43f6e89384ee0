#pragma once

#include <Ykr/Asm/ModelFile.h>
#include <Ykr/Connector.h>

namespace Ykr::Asm {

/// The top of a walk: a model file and, in order, its root product occurrences. The visitor's current
/// product-occurrence father is cleared before each of them.
class YKR_API ModelFileConnector final : public Connector<ModelFile> {
public:
    explicit ModelFileConnector(const ModelFile& model) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Asm
