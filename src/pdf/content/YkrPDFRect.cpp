#include <Ykr/PDF/Rect.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(Rect)

int Rect::GetLeft() const { return d->Left; }
void Rect::SetLeft(int left) { d->Left = left; }

int Rect::GetBottom() const { return d->Bottom; }
void Rect::SetBottom(int bottom) { d->Bottom = bottom; }

int Rect::GetRight() const { return d->Right; }
void Rect::SetRight(int right) { d->Right = right; }

int Rect::GetTop() const { return d->Top; }
void Rect::SetTop(int top) { d->Top = top; }

} // namespace Ykr::PDF
