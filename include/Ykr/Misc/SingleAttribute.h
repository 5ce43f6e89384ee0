#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Variant.h>

namespace Ykr::Misc {

/// One typed value of an Attribute, with a title of its own and a unit number, which starts as 0xFFFF.
class YKR_API SingleAttribute final {
    YKR_VALUE(SingleAttribute)

public:
    signed char GetTitleIsInt() const;
    void SetTitleIsInt(signed char titleIsInt);

    UTF8String GetTitle() const;
    void SetTitle(const UTF8String& title);

    /// A copy of the value. A number that the SDK left out reads as zero.
    Variant GetAttributeData() const;
    /// An empty text is stored as the null text.
    void SetAttributeData(Variant value);

    unsigned short GetUnit() const;
    void SetUnit(unsigned short unit);
};

} // namespace Ykr::Misc
