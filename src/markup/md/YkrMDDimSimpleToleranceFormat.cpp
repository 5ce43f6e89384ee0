#include <Ykr/MD/Dim/SimpleToleranceFormat.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(SimpleToleranceFormat)

UTF8String SimpleToleranceFormat::GetName() const { return d->Name; }
void SimpleToleranceFormat::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

int SimpleToleranceFormat::GetType() const { return d->Type; }
void SimpleToleranceFormat::SetType(int type) { d->Type = type; }

int SimpleToleranceFormat::GetSepar_1() const { return d->Separ_1; }
void SimpleToleranceFormat::SetSepar_1(int separ1) { d->Separ_1 = separ1; }

int SimpleToleranceFormat::GetSepar_2() const { return d->Separ_2; }
void SimpleToleranceFormat::SetSepar_2(int separ2) { d->Separ_2 = separ2; }

double SimpleToleranceFormat::GetSymbolH() const { return d->SymbolH; }
void SimpleToleranceFormat::SetSymbolH(double symbolH) { d->SymbolH = symbolH; }

int SimpleToleranceFormat::GetSepTo_1() const { return d->SepTo_1; }
void SimpleToleranceFormat::SetSepTo_1(int sepTo1) { d->SepTo_1 = sepTo1; }

int SimpleToleranceFormat::GetSepTo_2() const { return d->SepTo_2; }
void SimpleToleranceFormat::SetSepTo_2(int sepTo2) { d->SepTo_2 = sepTo2; }

int SimpleToleranceFormat::GetSepTo_3() const { return d->SepTo_3; }
void SimpleToleranceFormat::SetSepTo_3(int sepTo3) { d->SepTo_3 = sepTo3; }

int SimpleToleranceFormat::GetTrailing() const { return d->Trailing; }
void SimpleToleranceFormat::SetTrailing(int trailing) { d->Trailing = trailing; }

int SimpleToleranceFormat::GetFractLine() const { return d->FractLine; }
void SimpleToleranceFormat::SetFractLine(int fractLine) { d->FractLine = fractLine; }

int SimpleToleranceFormat::GetPtOnValue() const { return d->PtOnValue; }
void SimpleToleranceFormat::SetPtOnValue(int ptOnValue) { d->PtOnValue = ptOnValue; }

int SimpleToleranceFormat::GetAnchorPt() const { return d->AnchorPt; }
void SimpleToleranceFormat::SetAnchorPt(int anchorPt) { d->AnchorPt = anchorPt; }

double SimpleToleranceFormat::GetIntX() const { return d->IntX; }
void SimpleToleranceFormat::SetIntX(double intX) { d->IntX = intX; }

double SimpleToleranceFormat::GetIntY() const { return d->IntY; }
void SimpleToleranceFormat::SetIntY(double intY) { d->IntY = intY; }

double SimpleToleranceFormat::GetExtX() const { return d->ExtX; }
void SimpleToleranceFormat::SetExtX(double extX) { d->ExtX = extX; }

double SimpleToleranceFormat::GetExtY() const { return d->ExtY; }
void SimpleToleranceFormat::SetExtY(double extY) { d->ExtY = extY; }

int SimpleToleranceFormat::GetMergeSame() const { return d->MergeSame; }
void SimpleToleranceFormat::SetMergeSame(int mergeSame) { d->MergeSame = mergeSame; }

int SimpleToleranceFormat::GetShowNull() const { return d->ShowNull; }
void SimpleToleranceFormat::SetShowNull(int showNull) { d->ShowNull = showNull; }

double SimpleToleranceFormat::GetScale() const { return d->Scale; }
void SimpleToleranceFormat::SetScale(double scale) { d->Scale = scale; }

} // namespace Ykr::MD::Dim
