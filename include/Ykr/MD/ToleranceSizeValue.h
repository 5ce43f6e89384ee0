#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/Value.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD {

/// One value of a size tolerance. The main value is embedded and handed out as a view; the dual value is an entity of
/// its own. Setters change only this object; Commit() does nothing.
class YKR_API ToleranceSizeValue final : public AbstractEntity {
    YKR_ENTITY(ToleranceSizeValue)

public:
    EYkrMDDimensionType GetType() const;
    void SetType(EYkrMDDimensionType type);

    const Dim::Value& GetMainValue() const;
    Dim::Value& GetMainValue();
    void SetMainValue(const Dim::Value& mainValue);

    const Dim::Value& GetDualValue() const;
    Dim::Value& GetDualValue();
    void SetDualValue(const Dim::Value& dualValue);

    double GetValue() const;
    void SetValue(double value);

    UTF8String GetSeparator() const;
    void SetSeparator(const UTF8String& separator);

    EYkrMDDimensionSymbolType GetSymbol() const;
    void SetSymbol(EYkrMDDimensionSymbolType symbol);
};

} // namespace Ykr::MD
