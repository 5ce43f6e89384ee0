#include <Ykr/PDF/Annot3D.h>

#include <Ykr/PDF/Document.h>
#include <Ykr/PDF/NodeScene.h>
#include <Ykr/PDF/ViewList.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Annot3D)

Annot3D::Annot3D(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

YkrPDFEActivateWhen Annot3D::GetActivateWhen() const { return d->ActivateWhen; }
void Annot3D::SetActivateWhen(YkrPDFEActivateWhen when) { d->ActivateWhen = when; }

YkrPDFEDesactivateWhen Annot3D::GetDesactivateWhen() const { return d->DesactivateWhen; }
void Annot3D::SetDesactivateWhen(YkrPDFEDesactivateWhen when) { d->DesactivateWhen = when; }

signed char Annot3D::GetShowToolbar() const { return d->ShowToolbar; }
void Annot3D::SetShowToolbar(signed char show) { d->ShowToolbar = ToFlag(show); }

signed char Annot3D::GetOpenModelTree() const { return d->OpenModelTree; }
void Annot3D::SetOpenModelTree(signed char open) { d->OpenModelTree = ToFlag(open); }

signed char Annot3D::GetDisableInteractivity() const { return d->DisableInteractivity; }
void Annot3D::SetDisableInteractivity(signed char disable) { d->DisableInteractivity = ToFlag(disable); }

int Annot3D::GetAppearanceBorderWidth() const { return d->AppearanceBorderWidth; }
void Annot3D::SetAppearanceBorderWidth(int width) { d->AppearanceBorderWidth = width; }

signed char Annot3D::GetTransparentBackground() const { return d->TransparentBackground; }
void Annot3D::SetTransparentBackground(signed char transparent) { d->TransparentBackground = ToFlag(transparent); }

const RgbColor& Annot3D::GetBackgroundColor() const { return CachedRecord<RgbColor>(d, d->BackgroundColor); }
RgbColor& Annot3D::GetBackgroundColor() { return CachedRecord<RgbColor>(d, d->BackgroundColor); }
void Annot3D::SetBackgroundColor(const RgbColor& color) { StoreRecord(d, d->BackgroundColor, color); }

YkrPDFELighting Annot3D::GetLighting() const { return d->Lighting; }
void Annot3D::SetLighting(YkrPDFELighting lighting) { d->Lighting = lighting; }

YkrPDFERenderingStyle Annot3D::GetRenderingStyle() const { return d->RenderingStyle; }
void Annot3D::SetRenderingStyle(YkrPDFERenderingStyle style) { d->RenderingStyle = style; }

const Artwork3D& Annot3D::GetArtwork() const { return CachedEntity<Artwork3D>(d, d->Artwork); }
void Annot3D::SetArtwork(const Artwork3D& artwork) { StoreHandle(d, d->Artwork, artwork); }

const Image& Annot3D::GetPosterImage() const { return CachedEntity<Image>(d, d->PosterImage); }
void Annot3D::SetPosterImage(const Image& image) { StoreHandle(d, d->PosterImage, image); }

UTF8String Annot3D::GetName() const { return d->Name; }
void Annot3D::SetName(const UTF8String& name) { StoreText(d, d->Name, name); }

YkrStatus Annot3D::Get3DViewList(ViewList& list) { return Call(YkrPDF3DAnnotGet3DViewList, GetId(), CellOf(list)); }

YkrStatus Annot3D::Get3DNodeScene(NodeScene& scene) {
    return Call(YkrPDF3DAnnotGet3DNodeScene, GetId(), CellOf(scene));
}

} // namespace Ykr::PDF
