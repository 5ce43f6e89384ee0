#include <Ykr/Markup/LineWelding.h>

#include "markup/Bindings.h"

namespace Ykr::Markup {

YKR_DEFINE_ENTITY(LineWelding)

EYkrMDLineWeldingType LineWelding::GetArrowSideType() const { return d->ArrowSideType; }
void LineWelding::SetArrowSideType(EYkrMDLineWeldingType type) { d->ArrowSideType = type; }

EYkrMDLineWeldingSupplSymbolType LineWelding::GetArrowSideSupplType() const { return d->ArrowSideSupplType; }
void LineWelding::SetArrowSideSupplType(EYkrMDLineWeldingSupplSymbolType supplType) {
    d->ArrowSideSupplType = supplType;
}

UTF8String LineWelding::GetArrowSideValue() const { return d->ArrowSideValue; }
void LineWelding::SetArrowSideValue(const UTF8String& value) { StoreText(d, d->ArrowSideValue, value); }

UTF8String LineWelding::GetArrowSideLongitudinalValue() const { return d->ArrowSideLongitudinalValue; }
void LineWelding::SetArrowSideLongitudinalValue(const UTF8String& longitudinalValue) {
    StoreText(d, d->ArrowSideLongitudinalValue, longitudinalValue);
}

UTF8String LineWelding::GetArrowSideStaggeredValue() const { return d->ArrowSideStaggeredValue; }
void LineWelding::SetArrowSideStaggeredValue(const UTF8String& staggeredValue) {
    StoreText(d, d->ArrowSideStaggeredValue, staggeredValue);
}

EYkrMDLineWeldingFinishSymbol LineWelding::GetArrowSideFinishSymbol() const { return d->ArrowSideFinishSymbol; }
void LineWelding::SetArrowSideFinishSymbol(EYkrMDLineWeldingFinishSymbol finishSymbol) {
    d->ArrowSideFinishSymbol = finishSymbol;
}

UTF8String LineWelding::GetArrowSideAngle() const { return d->ArrowSideAngle; }
void LineWelding::SetArrowSideAngle(const UTF8String& angle) { StoreText(d, d->ArrowSideAngle, angle); }

UTF8String LineWelding::GetArrowSideNumRootDepth() const { return d->ArrowSideNumRootDepth; }
void LineWelding::SetArrowSideNumRootDepth(const UTF8String& numRootDepth) {
    StoreText(d, d->ArrowSideNumRootDepth, numRootDepth);
}

UTF8String LineWelding::GetArrowSideSize() const { return d->ArrowSideSize; }
void LineWelding::SetArrowSideSize(const UTF8String& size) { StoreText(d, d->ArrowSideSize, size); }

UTF8String LineWelding::GetArrowSidePitch() const { return d->ArrowSidePitch; }
void LineWelding::SetArrowSidePitch(const UTF8String& pitch) { StoreText(d, d->ArrowSidePitch, pitch); }

EYkrMDLineWeldingType LineWelding::GetOtherSideType() const { return d->OtherSideType; }
void LineWelding::SetOtherSideType(EYkrMDLineWeldingType type) { d->OtherSideType = type; }

EYkrMDLineWeldingSupplSymbolType LineWelding::GetOtherSideSupplType() const { return d->OtherSideSupplType; }
void LineWelding::SetOtherSideSupplType(EYkrMDLineWeldingSupplSymbolType supplType) {
    d->OtherSideSupplType = supplType;
}

UTF8String LineWelding::GetOtherSideValue() const { return d->OtherSideValue; }
void LineWelding::SetOtherSideValue(const UTF8String& value) { StoreText(d, d->OtherSideValue, value); }

UTF8String LineWelding::GetOtherSideLongitudinalValue() const { return d->OtherSideLongitudinalValue; }
void LineWelding::SetOtherSideLongitudinalValue(const UTF8String& longitudinalValue) {
    StoreText(d, d->OtherSideLongitudinalValue, longitudinalValue);
}

UTF8String LineWelding::GetOtherSideStaggeredValue() const { return d->OtherSideStaggeredValue; }
void LineWelding::SetOtherSideStaggeredValue(const UTF8String& staggeredValue) {
    StoreText(d, d->OtherSideStaggeredValue, staggeredValue);
}

EYkrMDLineWeldingFinishSymbol LineWelding::GetOtherSideFinishSymbol() const { return d->OtherSideFinishSymbol; }
void LineWelding::SetOtherSideFinishSymbol(EYkrMDLineWeldingFinishSymbol finishSymbol) {
    d->OtherSideFinishSymbol = finishSymbol;
}

UTF8String LineWelding::GetOtherSideAngle() const { return d->OtherSideAngle; }
void LineWelding::SetOtherSideAngle(const UTF8String& angle) { StoreText(d, d->OtherSideAngle, angle); }

UTF8String LineWelding::GetOtherSideNumRootDepth() const { return d->OtherSideNumRootDepth; }
void LineWelding::SetOtherSideNumRootDepth(const UTF8String& numRootDepth) {
    StoreText(d, d->OtherSideNumRootDepth, numRootDepth);
}

UTF8String LineWelding::GetOtherSideSize() const { return d->OtherSideSize; }
void LineWelding::SetOtherSideSize(const UTF8String& size) { StoreText(d, d->OtherSideSize, size); }

UTF8String LineWelding::GetOtherSidePitch() const { return d->OtherSidePitch; }
void LineWelding::SetOtherSidePitch(const UTF8String& pitch) { StoreText(d, d->OtherSidePitch, pitch); }

UTF8String LineWelding::GetStandard() const { return d->Standard; }
void LineWelding::SetStandard(const UTF8String& standard) { StoreText(d, d->Standard, standard); }

const UTF8StringArray& LineWelding::GetProcess() const { return CachedArray<UTF8StringArray>(d, d->Process); }
UTF8StringArray& LineWelding::GetProcess() { return CachedArray<UTF8StringArray>(d, d->Process); }

const UTF8StringArray& LineWelding::GetCoordinateEntitiesNotes() const {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}
UTF8StringArray& LineWelding::GetCoordinateEntitiesNotes() {
    return CachedArray<UTF8StringArray>(d, d->CoordinateEntitiesNotes);
}

const UTF8StringArray& LineWelding::GetProcessNotes() const { return CachedArray<UTF8StringArray>(d, d->ProcessNotes); }
UTF8StringArray& LineWelding::GetProcessNotes() { return CachedArray<UTF8StringArray>(d, d->ProcessNotes); }

const MD::TextProperties& LineWelding::GetTextProperties() const {
    return CachedEntity<MD::TextProperties>(d, d->TextProperties);
}
MD::TextProperties& LineWelding::GetTextProperties() { return CachedEntity<MD::TextProperties>(d, d->TextProperties); }
void LineWelding::SetTextProperties(const MD::TextProperties& textProperties) {
    StoreHandle(d, d->TextProperties, textProperties);
}

} // namespace Ykr::Markup
