#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// A static table, described in HTML. Commit() creates it in its document, and is refused once there is a handle.
/// Nothing is read back from the SDK.
class YKR_API Table final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Table)

public:
    explicit Table(const Document& document);

    UTF8String GetHtmlTable() const;
    void SetHtmlTable(const UTF8String& htmlTable);

    UTF8String GetHtmlStyle() const;
    void SetHtmlStyle(const UTF8String& htmlStyle);
};

} // namespace Ykr::PDF
