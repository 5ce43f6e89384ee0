#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/Action.h>

namespace Ykr::PDF {

/// An action that opens a URL.
/// Commit() creates it, ready to be added to a button or a link. Nothing is read back from the SDK.
class YKR_API ActionLaunchURL final : public AbstractEntity {
    YKR_ENTITY(ActionLaunchURL)

public:
    UTF8String GetURL() const;
    void SetURL(const UTF8String& url);

    operator Action() const;
};

} // namespace Ykr::PDF
