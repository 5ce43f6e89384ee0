#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::FCF {

/// A number or a text in a feature control frame. Where it is embedded in its owner, it is a view that starts without a
/// handle. Setters change only this object; Commit() does nothing.
class YKR_API Value final : public AbstractEntity {
    YKR_ENTITY(Value)

public:
    double GetDoubleValue() const;
    void SetDoubleValue(double doubleValue);

    UTF8String GetStringValue() const;
    void SetStringValue(const UTF8String& stringValue);

    YkrBool GetIsValue() const;
    void SetIsValue(signed char isValue);
};

} // namespace Ykr::MD::FCF
