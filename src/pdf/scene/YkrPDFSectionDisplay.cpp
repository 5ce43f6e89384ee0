#include <Ykr/PDF/SectionDisplay.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(SectionDisplay)

signed char SectionDisplay::GetIsCuttingPlaneVisible() const { return d->IsCuttingPlaneVisible; }
void SectionDisplay::SetIsCuttingPlaneVisible(signed char isCuttingPlaneVisible) {
    d->IsCuttingPlaneVisible = ToFlag(isCuttingPlaneVisible);
}

double SectionDisplay::GetOpacity() const { return d->Opacity; }
void SectionDisplay::SetOpacity(double opacity) { d->Opacity = opacity; }

const RgbColor& SectionDisplay::GetCuttingPlaneColor() const { return CachedRecord<RgbColor>(d, d->CuttingPlaneColor); }
RgbColor& SectionDisplay::GetCuttingPlaneColor() { return CachedRecord<RgbColor>(d, d->CuttingPlaneColor); }
void SectionDisplay::SetCuttingPlaneColor(const RgbColor& color) { StoreRecord(d, d->CuttingPlaneColor, color); }

signed char SectionDisplay::GetIsSectionVisible() const { return d->IsSectionVisible; }
void SectionDisplay::SetIsSectionVisible(signed char isSectionVisible) {
    d->IsSectionVisible = ToFlag(isSectionVisible);
}

const RgbColor& SectionDisplay::GetIntersectionColor() const { return CachedRecord<RgbColor>(d, d->IntersectionColor); }
RgbColor& SectionDisplay::GetIntersectionColor() { return CachedRecord<RgbColor>(d, d->IntersectionColor); }
void SectionDisplay::SetIntersectionColor(const RgbColor& color) { StoreRecord(d, d->IntersectionColor, color); }

signed char SectionDisplay::GetAddSectionCaps() const { return d->AddSectionCaps; }
void SectionDisplay::SetAddSectionCaps(signed char addSectionCaps) { d->AddSectionCaps = ToFlag(addSectionCaps); }

} // namespace Ykr::PDF
