#include <Ykr/PDF/Link.h>

#include <Ykr/PDF/Action.h>
#include <Ykr/PDF/Document.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(Link)

Link::Link(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

int Link::GetBorderWidth() const { return d->BorderWidth; }
void Link::SetBorderWidth(int borderWidth) { d->BorderWidth = borderWidth; }

const RgbColor& Link::GetColor() const { return CachedRecord<RgbColor>(d, d->Color); }
RgbColor& Link::GetColor() { return CachedRecord<RgbColor>(d, d->Color); }
void Link::SetColor(const RgbColor& color) { StoreRecord(d, d->Color, color); }

YkrPDFELinkHighlightMode Link::GetHighlightingMode() const { return d->HighlightingMode; }
void Link::SetHighlightingMode(YkrPDFELinkHighlightMode mode) { d->HighlightingMode = mode; }

UTF8String Link::GetJavascriptString() const { return d->JavascriptString; }
void Link::SetJavascriptString(const UTF8String& javascriptString) {
    StoreText(d, d->JavascriptString, javascriptString);
}

YkrStatus Link::AddAction(const Action& action) { return Call(YkrPDFLinkAddAction, GetId(), action.GetId()); }

} // namespace Ykr::PDF
