/*
 * Stores five coefficients of a one-variable function as separate doubles. Each getter and setter
 * works directly on its field, with no cached object in between, so changing one coefficient
 * leaves the other four as they were.
 */
#include <Ykr/Math/Fct1DArctanCos.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1DArctanCos)

double Fct1DArctanCos::GetA() const { return d->A; }
void Fct1DArctanCos::SetA(double coefficient) { d->A = coefficient; }

double Fct1DArctanCos::GetB() const { return d->B; }
void Fct1DArctanCos::SetB(double coefficient) { d->B = coefficient; }

double Fct1DArctanCos::GetC() const { return d->C; }
void Fct1DArctanCos::SetC(double coefficient) { d->C = coefficient; }

double Fct1DArctanCos::GetD() const { return d->D; }
void Fct1DArctanCos::SetD(double coefficient) { d->D = coefficient; }

double Fct1DArctanCos::GetE() const { return d->E; }
void Fct1DArctanCos::SetE(double coefficient) { d->E = coefficient; }

} // namespace Ykr::Math
