#include <Ykr/Graph/Style.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(Style)

double Style::GetWidth() const { return d->Width; }
void Style::SetWidth(double width) { d->Width = width; }

YkrBool Style::GetVPicture() const { return d->VPicture; }
void Style::SetVPicture(YkrBool vPicture) { d->VPicture = ToFlag(vPicture); }

unsigned int Style::GetLinePatternIndex() const { return d->LinePatternIndex; }
void Style::SetLinePatternIndex(unsigned int index) { d->LinePatternIndex = index; }

YkrBool Style::GetIsMaterial() const { return d->IsMaterial; }
void Style::SetIsMaterial(YkrBool isMaterial) { d->IsMaterial = ToFlag(isMaterial); }

unsigned int Style::GetRgbColorIndex() const { return d->RgbColorIndex; }
void Style::SetRgbColorIndex(unsigned int index) { d->RgbColorIndex = index; }

YkrBool Style::GetIsTransparencyDefined() const { return d->IsTransparencyDefined; }
void Style::SetIsTransparencyDefined(YkrBool isDefined) { d->IsTransparencyDefined = ToFlag(isDefined); }

unsigned char Style::GetTransparency() const { return d->Transparency; }
void Style::SetTransparency(unsigned char transparency) { d->Transparency = transparency; }

YkrBool Style::GetSpecialCulling() const { return d->SpecialCulling; }
void Style::SetSpecialCulling(YkrBool culling) { d->SpecialCulling = ToFlag(culling); }

YkrBool Style::GetFrontCulling() const { return d->FrontCulling; }
void Style::SetFrontCulling(YkrBool culling) { d->FrontCulling = ToFlag(culling); }

YkrBool Style::GetBackCulling() const { return d->BackCulling; }
void Style::SetBackCulling(YkrBool culling) { d->BackCulling = ToFlag(culling); }

YkrBool Style::GetNoLight() const { return d->NoLight; }
void Style::SetNoLight(YkrBool noLight) { d->NoLight = ToFlag(noLight); }

YkrERenderingMode Style::GetRenderingMode() const { return d->RenderingMode; }
void Style::SetRenderingMode(YkrERenderingMode mode) { d->RenderingMode = mode; }

} // namespace Ykr::Graph
