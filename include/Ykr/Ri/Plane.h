#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Topo/BrepData.h>

namespace Ykr::Ri {

/// An item that is a plane, held as B-rep data. Commit() creates it, and Edit() changes it.
class YKR_API Plane final : public AbstractEntity {
    YKR_ENTITY(Plane)

public:
    const Topo::BrepData& GetBrepData() const;
    Topo::BrepData& GetBrepData();
    void SetBrepData(const Topo::BrepData& brepData);

    /// Sends the local changes to the existing item, and fetches it again on success.
    /// References from GetBrepData() end, whatever the status.
    YkrStatus Edit();

    /// Replaces `support` whatever the status; it has no handle if the SDK gives none.
    YkrStatus GetSupport(Misc::Markup::LinkedItem& support);
};

} // namespace Ykr::Ri
