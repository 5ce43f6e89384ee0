#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>

namespace Ykr::Mkp {

/// A node of an annotation tree that holds linked items. Commit() creates it, and is refused once there is a handle.
class YKR_API AnnotationReference final : public AbstractEntity {
    YKR_ENTITY(AnnotationReference)

public:
    const Misc::Markup::LinkedItemArray& GetLinkedItems() const;
    Misc::Markup::LinkedItemArray& GetLinkedItems();
    void SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems);
};

} // namespace Ykr::Mkp
