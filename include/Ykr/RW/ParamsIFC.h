#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading IFC files.
class YKR_API ParamsIFC final {
    YKR_VALUE(ParamsIFC)

public:
    UTF8String GetCodePageName() const;
    void SetCodePageName(const UTF8String& text);

    UTF8String GetXMLFilePathForAttributes() const;
    void SetXMLFilePathForAttributes(const UTF8String& text);

    signed char GetIFCOWNERHISTORYOptimized() const;
    void SetIFCOWNERHISTORYOptimized(signed char enabled);

    signed char GetFACETED_BREPAsOneFace() const;
    void SetFACETED_BREPAsOneFace(signed char enabled);

    signed char GetAttributesOnlyGlobalId() const;
    void SetAttributesOnlyGlobalId(signed char enabled);

    signed char GetHideWireframes() const;
    void SetHideWireframes(signed char enabled);
};

} // namespace Ykr::RW
