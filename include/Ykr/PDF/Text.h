#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDF.h>

namespace Ykr::PDF {

/// A run of text with its font and colour. Commit() creates it in its document, and is refused once there is a handle.
/// Nothing is read back from the SDK.
class YKR_API Text final : public AbstractEntity {
    YKR_ENTITY_MEMBERS(Text)

public:
    explicit Text(const Document& document);

    UTF8String GetText() const;
    void SetText(const UTF8String& text);

    UTF8String GetFontName() const;
    void SetFontName(const UTF8String& fontName);

    UTF8String GetEncodingName() const;
    void SetEncodingName(const UTF8String& encodingName);

    YkrPDFELanguage GetLanguage() const;
    void SetLanguage(YkrPDFELanguage language);

    int GetFontSize() const;
    void SetFontSize(int fontSize);

    const RgbColor& GetColor() const;
    RgbColor& GetColor();
    void SetColor(const RgbColor& color);

    YkrBool GetEmbedFontInPDF() const;
    void SetEmbedFontInPDF(signed char embed);
};

} // namespace Ykr::PDF
