#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/RowDatum.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::FCF {

/// An indicator of a feature control frame, with its datum. Setters change only this object; Commit() does nothing.
class YKR_API Indicator final : public AbstractEntity {
    YKR_ENTITY(Indicator)

public:
    EYkrFCFIndicatorType GetType() const;
    void SetType(EYkrFCFIndicatorType type);

    EYkrFCFIndicatorSymbol GetSymbol() const;
    void SetSymbol(EYkrFCFIndicatorSymbol symbol);

    const RowDatum& GetDatum() const;
    RowDatum& GetDatum();
    void SetDatum(const RowDatum& datum);
};

} // namespace Ykr::MD::FCF
