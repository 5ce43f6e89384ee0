#include <Ykr/Misc/GeneralTransformation.h>

#include "root/Bindings.h"

#include <cstring>

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(GeneralTransformation)

const double* GeneralTransformation::GetCoeffs() const { return d->Coeffs; }
double* GeneralTransformation::GetCoeffs() { return d->Coeffs; }
void GeneralTransformation::SetCoeffs(const double* coeffs) { std::memmove(d->Coeffs, coeffs, sizeof d->Coeffs); }

} // namespace Ykr::Misc
