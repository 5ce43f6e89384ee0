#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// What Document::SetInformation() records about a document.
class YKR_API DocumentInformation final {
    YKR_VALUE(DocumentInformation)

public:
    UTF8String GetTitle() const;
    void SetTitle(const UTF8String& title);

    UTF8String GetAuthor() const;
    void SetAuthor(const UTF8String& author);

    UTF8String GetSubject() const;
    void SetSubject(const UTF8String& subject);

    UTF8String GetCreator() const;
    void SetCreator(const UTF8String& creator);
};

} // namespace Ykr::PDF
