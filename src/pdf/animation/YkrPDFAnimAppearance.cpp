#include <Ykr/PDF/Anim/Appearance.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF::Anim {

YKR_DEFINE_VALUE(Appearance)

const RgbColor& Appearance::GetColor() const { return CachedRecord<RgbColor>(d, d->Color); }
RgbColor& Appearance::GetColor() { return CachedRecord<RgbColor>(d, d->Color); }
void Appearance::SetColor(const RgbColor& color) { StoreRecord(d, d->Color, color); }

double Appearance::GetOpacity() const { return d->Opacity; }
void Appearance::SetOpacity(double opacity) { d->Opacity = opacity; }

YkrPDFERenderingStyle Appearance::GetRenderingStyle() const { return d->RenderingStyle; }
void Appearance::SetRenderingStyle(YkrPDFERenderingStyle style) { d->RenderingStyle = style; }

signed char Appearance::GetResetAppearance() const { return d->ResetAppearance; }
void Appearance::SetResetAppearance(signed char reset) { d->ResetAppearance = ToFlag(reset); }

} // namespace Ykr::PDF::Anim
