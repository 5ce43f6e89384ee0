#include <Ykr/MD/Dim/ValueFormat.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(ValueFormat)

UTF8String ValueFormat::GetName() const { return d->Name; }
void ValueFormat::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

int ValueFormat::GetType() const { return d->Type; }
void ValueFormat::SetType(int type) { d->Type = type; }

int ValueFormat::GetUnit() const { return d->Unit; }
void ValueFormat::SetUnit(int unit) { d->Unit = unit; }

double ValueFormat::GetGlobFact() const { return d->GlobFact; }
void ValueFormat::SetGlobFact(double globFact) { d->GlobFact = globFact; }

int ValueFormat::GetNulFac_1() const { return d->NulFac_1; }
void ValueFormat::SetNulFac_1(int nulFac1) { d->NulFac_1 = nulFac1; }

int ValueFormat::GetNulFac_2() const { return d->NulFac_2; }
void ValueFormat::SetNulFac_2(int nulFac2) { d->NulFac_2 = nulFac2; }

int ValueFormat::GetExise() const { return d->Exise; }
void ValueFormat::SetExise(int exise) { d->Exise = exise; }

int ValueFormat::GetSep1000() const { return d->Sep1000; }
void ValueFormat::SetSep1000(int sep1000) { d->Sep1000 = sep1000; }

double ValueFormat::GetFact_1() const { return d->Fact_1; }
void ValueFormat::SetFact_1(double fact1) { d->Fact_1 = fact1; }

double ValueFormat::GetFact_2() const { return d->Fact_2; }
void ValueFormat::SetFact_2(double fact2) { d->Fact_2 = fact2; }

double ValueFormat::GetFact_3() const { return d->Fact_3; }
void ValueFormat::SetFact_3(double fact3) { d->Fact_3 = fact3; }

double ValueFormat::GetValPos_1() const { return d->ValPos_1; }
void ValueFormat::SetValPos_1(double valPos1) { d->ValPos_1 = valPos1; }

double ValueFormat::GetValPos_2() const { return d->ValPos_2; }
void ValueFormat::SetValPos_2(double valPos2) { d->ValPos_2 = valPos2; }

double ValueFormat::GetValPos_3() const { return d->ValPos_3; }
void ValueFormat::SetValPos_3(double valPos3) { d->ValPos_3 = valPos3; }

UTF8String ValueFormat::GetSepar_1() const { return d->Separ_1; }
void ValueFormat::SetSepar_1(const UTF8String& separ1) { StoreText(d, d->Separ_1, separ1); }

UTF8String ValueFormat::GetSepar_2() const { return d->Separ_2; }
void ValueFormat::SetSepar_2(const UTF8String& separ2) { StoreText(d, d->Separ_2, separ2); }

UTF8String ValueFormat::GetSepar_3() const { return d->Separ_3; }
void ValueFormat::SetSepar_3(const UTF8String& separ3) { StoreText(d, d->Separ_3, separ3); }

double ValueFormat::GetSepScl_1() const { return d->SepScl_1; }
void ValueFormat::SetSepScl_1(double sepScl1) { d->SepScl_1 = sepScl1; }

double ValueFormat::GetSepScl_2() const { return d->SepScl_2; }
void ValueFormat::SetSepScl_2(double sepScl2) { d->SepScl_2 = sepScl2; }

double ValueFormat::GetSepScl_3() const { return d->SepScl_3; }
void ValueFormat::SetSepScl_3(double sepScl3) { d->SepScl_3 = sepScl3; }

double ValueFormat::GetSepPos_1() const { return d->SepPos_1; }
void ValueFormat::SetSepPos_1(double sepPos1) { d->SepPos_1 = sepPos1; }

double ValueFormat::GetSepPos_2() const { return d->SepPos_2; }
void ValueFormat::SetSepPos_2(double sepPos2) { d->SepPos_2 = sepPos2; }

double ValueFormat::GetSepPos_3() const { return d->SepPos_3; }
void ValueFormat::SetSepPos_3(double sepPos3) { d->SepPos_3 = sepPos3; }

double ValueFormat::GetRestY() const { return d->RestY; }
void ValueFormat::SetRestY(double restY) { d->RestY = restY; }

int ValueFormat::GetFinZer() const { return d->FinZer; }
void ValueFormat::SetFinZer(int finZer) { d->FinZer = finZer; }

int ValueFormat::GetSepNum() const { return d->SepNum; }
void ValueFormat::SetSepNum(int sepNum) { d->SepNum = sepNum; }

int ValueFormat::GetTypFrac() const { return d->TypFrac; }
void ValueFormat::SetTypFrac(int typFrac) { d->TypFrac = typFrac; }

int ValueFormat::GetSepDen() const { return d->SepDen; }
void ValueFormat::SetSepDen(int sepDen) { d->SepDen = sepDen; }

double ValueFormat::GetOperY() const { return d->OperY; }
void ValueFormat::SetOperY(double operY) { d->OperY = operY; }

int ValueFormat::GetNulOther() const { return d->NulOther; }
void ValueFormat::SetNulOther(int nulOther) { d->NulOther = nulOther; }

double ValueFormat::GetResScl() const { return d->ResScl; }
void ValueFormat::SetResScl(double resScl) { d->ResScl = resScl; }

int ValueFormat::GetFact() const { return d->Fact; }
void ValueFormat::SetFact(int fact) { d->Fact = fact; }

double ValueFormat::GetRestX() const { return d->RestX; }
void ValueFormat::SetRestX(double restX) { d->RestX = restX; }

} // namespace Ykr::MD::Dim
