#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Font.h>

namespace Ykr {

/// The description of a font. Global::CreateFontKey() enters it in the global font table.
class YKR_API Font final {
    YKR_VALUE(Font)

public:
    UTF8String GetFamilyName() const;
    void SetFamilyName(const UTF8String& name);

    UTF8String GetFontFilePath() const;
    void SetFontFilePath(const UTF8String& path);

    YkrECharSet GetCharset() const;
    void SetCharset(YkrECharSet charset);

    unsigned int GetSize() const;
    void SetSize(unsigned int size);

    char GetAttributes() const;
    void SetAttributes(char attributes);
};

} // namespace Ykr
