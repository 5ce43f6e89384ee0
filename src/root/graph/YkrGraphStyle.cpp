#include <Ykr/Graph/Style.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(Style)

double Style::GetWidth() const { return d->Width; }
void Style::SetWidth(double width) { d->Width = width; }

signed char Style::GetVPicture() const { return d->VPicture; }
void Style::SetVPicture(signed char vPicture) { d->VPicture = ToFlag(vPicture); }

unsigned int Style::GetLinePatternIndex() const { return d->LinePatternIndex; }
void Style::SetLinePatternIndex(unsigned int index) { d->LinePatternIndex = index; }

signed char Style::GetIsMaterial() const { return d->IsMaterial; }
void Style::SetIsMaterial(signed char isMaterial) { d->IsMaterial = ToFlag(isMaterial); }

unsigned int Style::GetRgbColorIndex() const { return d->RgbColorIndex; }
void Style::SetRgbColorIndex(unsigned int index) { d->RgbColorIndex = index; }

signed char Style::GetIsTransparencyDefined() const { return d->IsTransparencyDefined; }
void Style::SetIsTransparencyDefined(signed char isDefined) { d->IsTransparencyDefined = ToFlag(isDefined); }

unsigned char Style::GetTransparency() const { return d->Transparency; }
void Style::SetTransparency(unsigned char transparency) { d->Transparency = transparency; }

signed char Style::GetSpecialCulling() const { return d->SpecialCulling; }
void Style::SetSpecialCulling(signed char culling) { d->SpecialCulling = ToFlag(culling); }

signed char Style::GetFrontCulling() const { return d->FrontCulling; }
void Style::SetFrontCulling(signed char culling) { d->FrontCulling = ToFlag(culling); }

signed char Style::GetBackCulling() const { return d->BackCulling; }
void Style::SetBackCulling(signed char culling) { d->BackCulling = ToFlag(culling); }

signed char Style::GetNoLight() const { return d->NoLight; }
void Style::SetNoLight(signed char noLight) { d->NoLight = ToFlag(noLight); }

YkrERenderingMode Style::GetRenderingMode() const { return d->RenderingMode; }
void Style::SetRenderingMode(YkrERenderingMode mode) { d->RenderingMode = mode; }

} // namespace Ykr::Graph
