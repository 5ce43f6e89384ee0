#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Tess/Markup.h>

namespace Ykr::Mkp {

/// One leader line of a markup, with the item that it points at. Commit() creates it, and is refused once there is a
/// handle.
class YKR_API Leader final : public AbstractEntity {
    YKR_ENTITY(Leader)

public:
    const Misc::Markup::LinkedItem& GetLinkedItem() const;
    Misc::Markup::LinkedItem& GetLinkedItem();
    void SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem);

    const Tess::Markup& GetTessellation() const;
    Tess::Markup& GetTessellation();
    void SetTessellation(const Tess::Markup& tessellation);
};

} // namespace Ykr::Mkp
