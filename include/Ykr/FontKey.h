#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// The place of a font in the global font table. Global::GetFont() gives its description.
class YKR_API FontKey final {
    YKR_VALUE(FontKey)

public:
    int GetFontFamilyIndex() const;
    void SetFontFamilyIndex(int index);

    int GetFontStyleIndex() const;
    void SetFontStyleIndex(int index);

    int GetFontSizeIndex() const;
    void SetFontSizeIndex(int index);

    char GetAttributes() const;
    void SetAttributes(char attributes);
};

} // namespace Ykr
