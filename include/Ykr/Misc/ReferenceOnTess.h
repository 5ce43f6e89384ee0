#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/PolyBrepModel.h>

namespace Ykr::Misc {

/// Designates an item of a polyhedral B-rep model by its type and a list of indexes. Commit() does nothing, so changes
/// stay in the wrapper.
class YKR_API ReferenceOnTess final : public AbstractEntity {
    YKR_ENTITY(ReferenceOnTess)

public:
    YkrEEntityType GetTopoItemType() const;
    void SetTopoItemType(YkrEEntityType type);

    const Ri::PolyBrepModel& GetPolyBrepModel() const;
    Ri::PolyBrepModel& GetPolyBrepModel();
    void SetPolyBrepModel(const Ri::PolyBrepModel& model);

    const UnsignedLongArray& GetAdditionalIndexes() const;
    UnsignedLongArray& GetAdditionalIndexes();

    /// The occurrence that the item is seen in; without one, a wrapper with status -102.
    const Asm::ProductOccurrence& GetTargetProductOccurrence() const;
    Asm::ProductOccurrence& GetTargetProductOccurrence();
    void SetTargetProductOccurrence(const Asm::ProductOccurrence& target);
};

} // namespace Ykr::Misc
