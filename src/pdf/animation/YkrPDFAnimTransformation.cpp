#include <Ykr/PDF/Anim/Transformation.h>

#include "pdf/SceneBindings.h"

#include <algorithm>
#include <iterator>

namespace Ykr::PDF::Anim {

YKR_DEFINE_VALUE(Transformation)

const double* Transformation::GetMatrix() const { return d->Matrix; }
double* Transformation::GetMatrix() { return d->Matrix; }
void Transformation::SetMatrix(const double* matrix) { std::copy_n(matrix, std::size(d->Matrix), d->Matrix); }

} // namespace Ykr::PDF::Anim
