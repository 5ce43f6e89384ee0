#include <Ykr/PDF/View.h>

#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(View)

View::View(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

UTF8String View::GetInternalName() const { return d->InternalName; }
void View::SetInternalName(const UTF8String& name) { StoreText(d, d->InternalName, name); }

UTF8String View::GetExternalName() const { return d->ExternalName; }

UTF8String View::GetExternalName() {
    if (!GetId())
        return d->ExternalName;
    char* name = nullptr; // The text stays the SDK's.
    Call(YkrPDFViewGetExternalName, GetId(), &name);
    return name;
}

void View::SetExternalName(const UTF8String& name) { StoreText(d, d->ExternalName, name); }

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
