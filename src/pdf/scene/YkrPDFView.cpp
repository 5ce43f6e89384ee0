#include <Ykr/PDF/View.h>

#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(View)

View::View(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String View::GetInternalName() const { return d->InternalName; }
void View::SetInternalName(const UTF8String& name) { StoreText(d->InternalName, name); }

UTF8String View::GetExternalName() const { return d->ExternalName; }

UTF8String View::GetExternalName() {
    if (!GetId())
        return d->ExternalName;
    char* name = nullptr; // The text stays the SDK's.
    Call(YkrPDFViewGetExternalName, GetId(), &name);
    return name;
}

void View::SetExternalName(const UTF8String& name) { StoreText(d->ExternalName, name); }

const Vector3d& View::GetPosition() const { return CachedRecord<Vector3d>(d, d->Position); }
Vector3d& View::GetPosition() { return CachedRecord<Vector3d>(d, d->Position); }
void View::SetPosition(const Vector3d& position) { StoreRecord(d, d->Position, position); }

const Vector3d& View::GetTarget() const { return CachedRecord<Vector3d>(d, d->Target); }
Vector3d& View::GetTarget() { return CachedRecord<Vector3d>(d, d->Target); }
void View::SetTarget(const Vector3d& target) { StoreRecord(d, d->Target, target); }

const Vector3d& View::GetUp() const { return CachedRecord<Vector3d>(d, d->Up); }
Vector3d& View::GetUp() { return CachedRecord<Vector3d>(d, d->Up); }
void View::SetUp(const Vector3d& up) { StoreRecord(d, d->Up, up); }

double View::GetZoom() const { return d->Zoom; }
void View::SetZoom(double zoom) { d->Zoom = zoom; }

YkrPDFEProjectionMode View::GetProjectionMode() const { return d->ProjectionMode; }
void View::SetProjectionMode(YkrPDFEProjectionMode mode) { d->ProjectionMode = mode; }

double View::GetFieldOfView() const { return d->FieldOfView; }
void View::SetFieldOfView(double fieldOfView) { d->FieldOfView = fieldOfView; }

signed char View::GetIsDefault() const { return d->IsDefault; }
void View::SetIsDefault(signed char isDefault) { d->IsDefault = ToFlag(isDefault); }

const RgbColor& View::GetBackgroundColor() const { return CachedRecord<RgbColor>(d, d->BackgroundColor); }
RgbColor& View::GetBackgroundColor() { return CachedRecord<RgbColor>(d, d->BackgroundColor); }
void View::SetBackgroundColor(const RgbColor& color) { StoreRecord(d, d->BackgroundColor, color); }

YkrPDFELighting View::GetLighting() const { return d->Lighting; }
void View::SetLighting(YkrPDFELighting lighting) { d->Lighting = lighting; }

YkrPDFERenderingStyle View::GetRenderingStyle() const { return d->RenderingStyle; }
void View::SetRenderingStyle(YkrPDFERenderingStyle style) { d->RenderingStyle = style; }

} // namespace Ykr::PDF
