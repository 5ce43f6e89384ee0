#include <Ykr/MD/Dim/CombinedToleranceFormat.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(CombinedToleranceFormat)

UTF8String CombinedToleranceFormat::GetName() const { return d->Name; }
void CombinedToleranceFormat::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

int CombinedToleranceFormat::GetType() const { return d->Type; }
void CombinedToleranceFormat::SetType(int type) { d->Type = type; }

const SimpleToleranceFormat& CombinedToleranceFormat::GetToleranceFormat1() const {
    return CachedEntity<SimpleToleranceFormat>(d, d->ToleranceFormat1);
}
SimpleToleranceFormat& CombinedToleranceFormat::GetToleranceFormat1() {
    return CachedEntity<SimpleToleranceFormat>(d, d->ToleranceFormat1);
}
void CombinedToleranceFormat::SetToleranceFormat1(const SimpleToleranceFormat& toleranceFormat1) {
    StoreHandle(d, d->ToleranceFormat1, toleranceFormat1);
}

double CombinedToleranceFormat::GetExtX1() const { return d->ExtX1; }
void CombinedToleranceFormat::SetExtX1(double extX1) { d->ExtX1 = extX1; }

double CombinedToleranceFormat::GetExtY1() const { return d->ExtY1; }
void CombinedToleranceFormat::SetExtY1(double extY1) { d->ExtY1 = extY1; }

int CombinedToleranceFormat::GetAnchorPt1() const { return d->AnchorPt1; }
void CombinedToleranceFormat::SetAnchorPt1(int anchorPt1) { d->AnchorPt1 = anchorPt1; }

int CombinedToleranceFormat::GetPtOnValue1() const { return d->PtOnValue1; }
void CombinedToleranceFormat::SetPtOnValue1(int ptOnValue1) { d->PtOnValue1 = ptOnValue1; }

int CombinedToleranceFormat::GetSepar_1() const { return d->Separ_1; }
void CombinedToleranceFormat::SetSepar_1(int separ1) { d->Separ_1 = separ1; }

const SimpleToleranceFormat& CombinedToleranceFormat::GetToleranceFormat2() const {
    return CachedEntity<SimpleToleranceFormat>(d, d->ToleranceFormat2);
}
SimpleToleranceFormat& CombinedToleranceFormat::GetToleranceFormat2() {
    return CachedEntity<SimpleToleranceFormat>(d, d->ToleranceFormat2);
}
void CombinedToleranceFormat::SetToleranceFormat2(const SimpleToleranceFormat& toleranceFormat2) {
    StoreHandle(d, d->ToleranceFormat2, toleranceFormat2);
}

double CombinedToleranceFormat::GetExtX2() const { return d->ExtX2; }
void CombinedToleranceFormat::SetExtX2(double extX2) { d->ExtX2 = extX2; }

double CombinedToleranceFormat::GetExtY2() const { return d->ExtY2; }
void CombinedToleranceFormat::SetExtY2(double extY2) { d->ExtY2 = extY2; }

int CombinedToleranceFormat::GetAnchorPt2() const { return d->AnchorPt2; }
void CombinedToleranceFormat::SetAnchorPt2(int anchorPt2) { d->AnchorPt2 = anchorPt2; }

int CombinedToleranceFormat::GetPtOnValue2() const { return d->PtOnValue2; }
void CombinedToleranceFormat::SetPtOnValue2(int ptOnValue2) { d->PtOnValue2 = ptOnValue2; }

int CombinedToleranceFormat::GetSepar_2() const { return d->Separ_2; }
void CombinedToleranceFormat::SetSepar_2(int separ2) { d->Separ_2 = separ2; }

} // namespace Ykr::MD::Dim
