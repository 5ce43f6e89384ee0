#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/FCF/Indicator.h>
#include <Ykr/MD/FCF/Row.h>
#include <Ykr/MD/SemanticFeatureControlFrame.h>

namespace Ykr::MD {

/// The rows and indicators of a geometric tolerance. Setters change only this object; Commit() does nothing.
class YKR_API FeatureControlFrame final : public AbstractEntity {
    YKR_ENTITY(FeatureControlFrame)

public:
    const FCF::RowArray& GetRows() const;
    FCF::RowArray& GetRows();
    void SetRows(const FCF::RowArray& rows);

    const FCF::IndicatorArray& GetIndicators() const;
    FCF::IndicatorArray& GetIndicators();
    void SetIndicators(const FCF::IndicatorArray& indicators);

    /// The semantic form, independent of this frame.
    SemanticFeatureControlFrame GetSemantic() const;

    /// The semantic form on this frame's handle cell: it follows the handles that the frame is given, and keeps the
    /// last one when the frame is gone.
    SemanticFeatureControlFrame ToSemanticFeatureControlFrame() const;
};

} // namespace Ykr::MD
