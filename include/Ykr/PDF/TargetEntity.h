#pragma once

#include <Ykr/Asm/ProductOccurrence.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Entity.h>

namespace Ykr::PDF {

/// An entity of a model file that a motion moves, with the product occurrence above it.
/// Commit() creates it; nothing is read back from the SDK.
class YKR_API TargetEntity final : public AbstractEntity {
    YKR_ENTITY(TargetEntity)

public:
    const Entity& GetTarget() const;
    void SetTarget(const Entity& target);

    /// Fetched from the SDK on first use.
    const Asm::ProductOccurrence& GetFatherPO() const;
    void SetFatherPO(const Asm::ProductOccurrence& father);
};

} // namespace Ykr::PDF
