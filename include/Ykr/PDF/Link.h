#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::PDF {

/// An area of a page that reacts to a click. Commit() creates it in its document, and is refused once there is a
/// handle. Nothing is read back from the SDK.
class YKR_API Link final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Link)

public:
    explicit Link(const Document& document);

    int GetBorderWidth() const;
    void SetBorderWidth(int borderWidth);

    const RgbColor& GetColor() const;
    RgbColor& GetColor();
    void SetColor(const RgbColor& color);

    YkrPDFELinkHighlightMode GetHighlightingMode() const;
    void SetHighlightingMode(YkrPDFELinkHighlightMode mode);

    UTF8String GetJavascriptString() const;
    void SetJavascriptString(const UTF8String& javascriptString);

    /// Both must have been committed.
    YkrStatus AddAction(const Action& action);
};

} // namespace Ykr::PDF
