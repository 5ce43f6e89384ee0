#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/RowDatum.h>
#include <Ykr/MD/FCF/ToleranceValue.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::FCF {

/// A row of a feature control frame as a tolerance value and up to three datums. Setters change only this object;
/// Commit() does nothing.
class YKR_API DrawingRow final : public AbstractEntity {
    YKR_ENTITY(DrawingRow)

public:
    EYkrGDTType GetType() const;
    void SetType(EYkrGDTType type);

    UTF8String GetValue() const;
    void SetValue(const UTF8String& value);

    const ToleranceValue& GetSemanticValue() const;
    ToleranceValue& GetSemanticValue();
    void SetSemanticValue(const ToleranceValue& semanticValue);

    const RowDatum& GetPrimary() const;
    RowDatum& GetPrimary();
    void SetPrimary(const RowDatum& primary);

    const RowDatum& GetSecondary() const;
    RowDatum& GetSecondary();
    void SetSecondary(const RowDatum& secondary);

    const RowDatum& GetTertiary() const;
    RowDatum& GetTertiary();
    void SetTertiary(const RowDatum& tertiary);
};

} // namespace Ykr::MD::FCF
