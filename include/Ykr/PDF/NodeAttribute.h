#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// An attribute of a scene node: a type and a value.
class YKR_API NodeAttribute final {
    YKR_VALUE(NodeAttribute)

public:
    UTF8String GetType() const;
    void SetType(const UTF8String& type);

    UTF8String GetValue() const;
    void SetValue(const UTF8String& value);

    /// Whether the attribute comes from the CAD model.
    signed char GetIsCADAttribute() const;
    void SetIsCADAttribute(signed char isCADAttribute);
};

} // namespace Ykr::PDF
