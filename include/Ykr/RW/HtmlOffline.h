#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The offline viewer of an export to HTML.
class YKR_API HtmlOffline final {
    YKR_VALUE(HtmlOffline)

public:
    unsigned int GetOptionFlags() const;
    void SetOptionFlags(unsigned int value);

    UTF8String GetPathToHtmlViewerFile() const;
    void SetPathToHtmlViewerFile(const UTF8String& text);
};

} // namespace Ykr::RW
