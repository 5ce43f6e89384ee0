#include <Ykr/Math/Fct1DTrigonometric.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1DTrigonometric)

double Fct1DTrigonometric::GetAmplitude() const { return d->Amplitude; }
void Fct1DTrigonometric::SetAmplitude(double amplitude) { d->Amplitude = amplitude; }

double Fct1DTrigonometric::GetPhase() const { return d->Phase; }
void Fct1DTrigonometric::SetPhase(double phase) { d->Phase = phase; }

double Fct1DTrigonometric::GetFreq() const { return d->Freq; }
void Fct1DTrigonometric::SetFreq(double frequency) { d->Freq = frequency; }

double Fct1DTrigonometric::GetDCOffset() const { return d->DCOffset; }
void Fct1DTrigonometric::SetDCOffset(double offset) { d->DCOffset = offset; }

} // namespace Ykr::Math
