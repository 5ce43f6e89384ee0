#include <Ykr/MD/FeatureControlFrame.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(FeatureControlFrame)

const FCF::RowArray& FeatureControlFrame::GetRows() const { return CachedArray<FCF::RowArray>(d, d->Rows); }
FCF::RowArray& FeatureControlFrame::GetRows() { return CachedArray<FCF::RowArray>(d, d->Rows); }
void FeatureControlFrame::SetRows(const FCF::RowArray& rows) { StoreArray(d, d->Rows, rows); }

const FCF::IndicatorArray& FeatureControlFrame::GetIndicators() const {
    return CachedArray<FCF::IndicatorArray>(d, d->Indicators);
}
FCF::IndicatorArray& FeatureControlFrame::GetIndicators() { return CachedArray<FCF::IndicatorArray>(d, d->Indicators); }
void FeatureControlFrame::SetIndicators(const FCF::IndicatorArray& indicators) {
    StoreArray(d, d->Indicators, indicators);
}

SemanticFeatureControlFrame FeatureControlFrame::GetSemantic() const { return SemanticFeatureControlFrame(GetId()); }

SemanticFeatureControlFrame FeatureControlFrame::ToSemanticFeatureControlFrame() const {
    return SharingCellOf<SemanticFeatureControlFrame>(*this);
}

} // namespace Ykr::MD
