#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Sdk/MD.h>
#include <Ykr/Vector2d.h>

namespace Ykr::MD {

/// A position given as an offset from an anchor point of a linked item. Setters change only this object; Commit() does
/// nothing.
class YKR_API PositionReference final : public AbstractEntity {
    YKR_ENTITY(PositionReference)

public:
    const Misc::Markup::LinkedItem& GetLinkedItem() const;
    Misc::Markup::LinkedItem& GetLinkedItem();
    void SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem);

    EYkrMDAnchorPointType GetAttachType() const;
    void SetAttachType(EYkrMDAnchorPointType attachType);

    const Vector2d& GetOffsetToReference() const;
    Vector2d& GetOffsetToReference();
    void SetOffsetToReference(const Vector2d& offsetToReference);
};

} // namespace Ykr::MD
