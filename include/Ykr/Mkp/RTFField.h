#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/Mkp.h>

namespace Ykr::Mkp {

/// A run of a rich text with one font, symbol, colour and height. Only RTFFields makes these.
class YKR_API RTFField final {
    YKR_VALUE_MEMBERS(RTFField)

public:
    /// For the list of RTFFields alone, which hands its records out only as constants, so that none leaves it.
    RTFField(RTFField&& other) = default;

    int GetFieldIndex() const;

    UTF8String GetText() const;
    void SetText(const UTF8String& text);

    UTF8String GetFamilyName() const;
    void SetFamilyName(const UTF8String& familyName);

    YkrEMarkupSymbol GetSymbol() const;
    void SetSymbol(YkrEMarkupSymbol symbol);

    /// Three integers: red, green and blue.
    const int* GetRGB() const;
    int* GetRGB();
    void SetRGB(const int* rgb);

    float GetHeight() const;
    void SetHeight(float height);

    /// A set of bits, stored as given.
    char GetAttributes() const;
    void SetAttributes(char attributes);

private:
    friend class RTFFields;
    RTFField();
};

} // namespace Ykr::Mkp
