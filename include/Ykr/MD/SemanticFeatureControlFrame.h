#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/Indicator.h>
#include <Ykr/MD/FCF/Row.h>

namespace Ykr::MD {

/// A feature control frame in the semantic form that the SDK reports for it. Setters change only this object; Commit()
/// does nothing.
class YKR_API SemanticFeatureControlFrame final : public AbstractEntity {
    YKR_ENTITY(SemanticFeatureControlFrame)

public:
    const FCF::RowArray& GetRows() const;
    FCF::RowArray& GetRows();
    void SetRows(const FCF::RowArray& rows);

    const FCF::IndicatorArray& GetIndicators() const;
    FCF::IndicatorArray& GetIndicators();
    void SetIndicators(const FCF::IndicatorArray& indicators);

    /// The plain form on this frame's handle cell: it follows the handles that the frame is given, and keeps the last
    /// one when the frame is gone.
    operator FeatureControlFrame() const;
};

} // namespace Ykr::MD
