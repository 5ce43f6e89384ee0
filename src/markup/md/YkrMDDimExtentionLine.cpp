#include <Ykr/MD/Dim/ExtentionLine.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(ExtentionLine)

const Funnel& ExtentionLine::GetFunnel() const { return CachedEntity<Funnel>(d, d->Funnel); }
Funnel& ExtentionLine::GetFunnel() { return CachedEntity<Funnel>(d, d->Funnel); }
void ExtentionLine::SetFunnel(const Funnel& funnel) { StoreHandle(d, d->Funnel, funnel); }

const Extremity& ExtentionLine::GetExtremity1() const { return CachedRecord<Extremity>(d, d->Extremity1); }
Extremity& ExtentionLine::GetExtremity1() { return CachedRecord<Extremity>(d, d->Extremity1); }
void ExtentionLine::SetExtremity1(const Extremity& extremity1) { StoreRecord(d, d->Extremity1, extremity1); }

const Extremity& ExtentionLine::GetExtremity2() const { return CachedRecord<Extremity>(d, d->Extremity2); }
Extremity& ExtentionLine::GetExtremity2() { return CachedRecord<Extremity>(d, d->Extremity2); }
void ExtentionLine::SetExtremity2(const Extremity& extremity2) { StoreRecord(d, d->Extremity2, extremity2); }

double ExtentionLine::GetLineSlant() const { return d->LineSlant; }
void ExtentionLine::SetLineSlant(double lineSlant) { d->LineSlant = lineSlant; }

unsigned short ExtentionLine::GetStyle() const { return d->Style; }
void ExtentionLine::SetStyle(unsigned short style) { d->Style = style; }

float ExtentionLine::GetThickness() const { return d->Thickness; }
void ExtentionLine::SetThickness(float thickness) { d->Thickness = thickness; }

} // namespace Ykr::MD::Dim
