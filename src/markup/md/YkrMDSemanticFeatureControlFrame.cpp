#include <Ykr/MD/SemanticFeatureControlFrame.h>

#include <Ykr/MD/FeatureControlFrame.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(SemanticFeatureControlFrame)

const FCF::RowArray& SemanticFeatureControlFrame::GetRows() const { return CachedArray<FCF::RowArray>(d, d->Rows); }
FCF::RowArray& SemanticFeatureControlFrame::GetRows() { return CachedArray<FCF::RowArray>(d, d->Rows); }
void SemanticFeatureControlFrame::SetRows(const FCF::RowArray& rows) { StoreArray(d, d->Rows, rows); }

const FCF::IndicatorArray& SemanticFeatureControlFrame::GetIndicators() const {
    return CachedArray<FCF::IndicatorArray>(d, d->Indicators);
}
FCF::IndicatorArray& SemanticFeatureControlFrame::GetIndicators() {
    return CachedArray<FCF::IndicatorArray>(d, d->Indicators);
}
void SemanticFeatureControlFrame::SetIndicators(const FCF::IndicatorArray& indicators) {
    StoreArray(d, d->Indicators, indicators);
}

SemanticFeatureControlFrame::operator FeatureControlFrame() const { return SharingCellOf<FeatureControlFrame>(*this); }

} // namespace Ykr::MD
