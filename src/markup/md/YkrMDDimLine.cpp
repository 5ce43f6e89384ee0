#include <Ykr/MD/Dim/Line.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(Line)

const LineSymbol& Line::GetSymbol1() const { return CachedEntity<LineSymbol>(d, d->Symbol1); }
LineSymbol& Line::GetSymbol1() { return CachedEntity<LineSymbol>(d, d->Symbol1); }
void Line::SetSymbol1(const LineSymbol& symbol1) { StoreHandle(d, d->Symbol1, symbol1); }

const LineSymbol& Line::GetSymbol2() const { return CachedEntity<LineSymbol>(d, d->Symbol2); }
LineSymbol& Line::GetSymbol2() { return CachedEntity<LineSymbol>(d, d->Symbol2); }
void Line::SetSymbol2(const LineSymbol& symbol2) { StoreHandle(d, d->Symbol2, symbol2); }

const LineSymbol& Line::GetLeaderSymbol() const { return CachedEntity<LineSymbol>(d, d->LeaderSymbol); }
LineSymbol& Line::GetLeaderSymbol() { return CachedEntity<LineSymbol>(d, d->LeaderSymbol); }
void Line::SetLeaderSymbol(const LineSymbol& leaderSymbol) { StoreHandle(d, d->LeaderSymbol, leaderSymbol); }

EYkrMDDimensionLineGraphicalRepresentation Line::GetGraphRepresentation() const { return d->GraphRepresentation; }
void Line::SetGraphRepresentation(EYkrMDDimensionLineGraphicalRepresentation graphRepresentation) {
    d->GraphRepresentation = graphRepresentation;
}

const SecondPart& Line::GetSecondPart() const { return CachedEntity<SecondPart>(d, d->SecondPart); }
SecondPart& Line::GetSecondPart() { return CachedEntity<SecondPart>(d, d->SecondPart); }
void Line::SetSecondPart(const SecondPart& secondPart) { StoreHandle(d, d->SecondPart, secondPart); }

unsigned short Line::GetStyle() const { return d->Style; }
void Line::SetStyle(unsigned short style) { d->Style = style; }

float Line::GetThickness() const { return d->Thickness; }
void Line::SetThickness(float thickness) { d->Thickness = thickness; }

unsigned short Line::GetReversal() const { return d->Reversal; }
void Line::SetReversal(unsigned short reversal) { d->Reversal = reversal; }

const Foreshortened& Line::GetForeshortened() const { return CachedEntity<Foreshortened>(d, d->Foreshortened); }
Foreshortened& Line::GetForeshortened() { return CachedEntity<Foreshortened>(d, d->Foreshortened); }
void Line::SetForeshortened(const Foreshortened& foreshortened) { StoreHandle(d, d->Foreshortened, foreshortened); }

double Line::GetLeaderAngle() const { return d->LeaderAngle; }
void Line::SetLeaderAngle(double leaderAngle) { d->LeaderAngle = leaderAngle; }

EYkrMDDimensionLineExtensionType Line::GetExtension() const { return d->Extension; }
void Line::SetExtension(EYkrMDDimensionLineExtensionType extension) { d->Extension = extension; }

const Ri::Curve& Line::GetExplicitCurve() const { return CachedEntity<Ri::Curve>(d, d->ExplicitCurve); }
Ri::Curve& Line::GetExplicitCurve() { return CachedEntity<Ri::Curve>(d, d->ExplicitCurve); }
void Line::SetExplicitCurve(const Ri::Curve& explicitCurve) { StoreHandle(d, d->ExplicitCurve, explicitCurve); }

} // namespace Ykr::MD::Dim
