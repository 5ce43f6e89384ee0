#include <Ykr/PDF/RectD.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(RectD)

double RectD::GetLeft() const { return d->Left; }
void RectD::SetLeft(double left) { d->Left = left; }

double RectD::GetBottom() const { return d->Bottom; }
void RectD::SetBottom(double bottom) { d->Bottom = bottom; }

double RectD::GetRight() const { return d->Right; }
void RectD::SetRight(double right) { d->Right = right; }

double RectD::GetTop() const { return d->Top; }
void RectD::SetTop(double top) { d->Top = top; }

} // namespace Ykr::PDF
