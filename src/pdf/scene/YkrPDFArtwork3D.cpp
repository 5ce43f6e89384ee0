#include <Ykr/PDF/Artwork3D.h>

#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {
namespace {

void ReleaseArtworkViews(std::uint32_t* count, YkrHandle** views) {
    Call(YkrPDF3DArtworkGetViews, nullptr, count, views);
}

} // namespace

YKR_DEFINE_ENTITY_MEMBERS(Artwork3D)

Artwork3D::Artwork3D(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

const Stream3D& Artwork3D::GetStream() const { return CachedEntity<Stream3D>(d, d->Stream); }
void Artwork3D::SetStream(const Stream3D& stream) { StoreHandle(d, d->Stream, stream); }

UTF8String Artwork3D::GetJavaScriptFileName() const { return d->JavaScriptFileName; }
void Artwork3D::SetJavaScriptFileName(const UTF8String& fileName) { StoreText(d, d->JavaScriptFileName, fileName); }

YkrPDFEAnimationStyle Artwork3D::GetAnimationStyle() const { return d->AnimationStyle; }
void Artwork3D::SetAnimationStyle(YkrPDFEAnimationStyle style) { d->AnimationStyle = style; }

const AnimationArray& Artwork3D::GetAnimations() const { return CachedArray<AnimationArray>(d, d->Animations); }
AnimationArray& Artwork3D::GetAnimations() { return CachedArray<AnimationArray>(d, d->Animations); }
void Artwork3D::SetAnimations(const AnimationArray& animations) { StoreArray(d, d->Animations, animations); }

signed char Artwork3D::GetActivatePMICrossHighlight() const { return d->ActivatePMICrossHighlight; }
void Artwork3D::SetActivatePMICrossHighlight(signed char activate) { d->ActivatePMICrossHighlight = ToFlag(activate); }

signed char Artwork3D::GetAddPMISemanticInformation() const { return d->AddPMISemanticInformation; }
void Artwork3D::SetAddPMISemanticInformation(signed char add) { d->AddPMISemanticInformation = ToFlag(add); }

signed char Artwork3D::GetChangePMIColor() const { return d->ChangePMIColor; }
void Artwork3D::SetChangePMIColor(signed char change) { d->ChangePMIColor = ToFlag(change); }

const RgbColor& Artwork3D::GetPMIColor() const { return CachedRecord<RgbColor>(d, d->PMIColor); }
RgbColor& Artwork3D::GetPMIColor() { return CachedRecord<RgbColor>(d, d->PMIColor); }
void Artwork3D::SetPMIColor(const RgbColor& color) { StoreRecord(d, d->PMIColor, color); }

signed char Artwork3D::GetKeepNativeDefaultView() const { return d->KeepNativeDefaultView; }
void Artwork3D::SetKeepNativeDefaultView(signed char keep) { d->KeepNativeDefaultView = ToFlag(keep); }

signed char Artwork3D::GetUseRunTimeDisplaySettings() const { return d->UseRunTimeDisplaySettings; }
void Artwork3D::SetUseRunTimeDisplaySettings(signed char use) { d->UseRunTimeDisplaySettings = ToFlag(use); }

const SectionDisplay& Artwork3D::GetDisplaySection() const {
    return CachedRecord<SectionDisplay>(d, d->DisplaySection);
}
SectionDisplay& Artwork3D::GetDisplaySection() { return CachedRecord<SectionDisplay>(d, d->DisplaySection); }
void Artwork3D::SetDisplaySection(const SectionDisplay& section) { StoreRecord(d, d->DisplaySection, section); }

signed char Artwork3D::GetAddAdditionalGeometry() const { return d->AddAdditionalGeometry; }
void Artwork3D::SetAddAdditionalGeometry(signed char add) { d->AddAdditionalGeometry = ToFlag(add); }

YkrStatus Artwork3D::AddView(const View& view) { return Call(YkrPDF3DArtworkAddView, GetId(), view.GetId()); }

YkrStatus Artwork3D::GetViews(ViewArray& views) const {
    return ReceiveList<ReleaseArtworkViews>(views, [&](std::uint32_t* count, YkrHandle** listed) {
        return Call(YkrPDF3DArtworkGetViews, GetId(), count, listed);
    });
}

YkrStatus Artwork3D::GetBoundingSphere(double& radius, Vector3d& center) const {
    return Call(YkrPDF3DArtworkGetBoundingSphere, GetId(), &radius, DataOf(center));
}

YkrStatus Artwork3D::EditAnimationJavascript(const UTF8String& script, signed char flag) {
    return Call(YkrPDF3DArtworkEditAnimationJavascript, GetId(), script.c_str(), flag);
}

} // namespace Ykr::PDF
