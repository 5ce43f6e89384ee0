#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr::Ri {

/// An item that groups other items, which may be sets themselves. Commit() creates it, and Edit() changes it.
class YKR_API Set final : public AbstractEntity {
    YKR_ENTITY(Set)

public:
    const RepresentationItemArray& GetRepItems() const;
    RepresentationItemArray& GetRepItems();
    void SetRepItems(const RepresentationItemArray& items);

    /// Sends the local changes to the existing item, and fetches it again on success.
    YkrStatus Edit();
};

} // namespace Ykr::Ri
