#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Misc/Markup/LinkedItem.h>
#include <Ykr/Topo/SingleWireBody.h>

namespace Ykr::Ri {

/// An item that is a curve, held as a single-wire body. Commit() creates it, and Edit() changes it.
class YKR_API Curve final : public AbstractEntity {
    YKR_ENTITY(Curve)

public:
    const Topo::SingleWireBody& GetBody() const;
    Topo::SingleWireBody& GetBody();
    void SetBody(const Topo::SingleWireBody& body);

    /// Sends the local changes to the existing item, and fetches it again on success.
    /// References from GetBody() end, whatever the status.
    YkrStatus Edit();

    /// Replaces `support` whatever the status; it has no handle if the SDK gives none.
    YkrStatus GetSupport(Misc::Markup::LinkedItem& support);
};

} // namespace Ykr::Ri
