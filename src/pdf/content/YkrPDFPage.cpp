#include <Ykr/PDF/Page.h>

#include <Ykr/PDF/GraphicArc.h>
#include <Ykr/PDF/GraphicBezierCurve.h>
#include <Ykr/PDF/GraphicCompositePath.h>
#include <Ykr/PDF/GraphicLine.h>
#include <Ykr/PDF/GraphicRectangle.h>
#include <Ykr/PDF/Image.h>
#include <Ykr/PDF/Layer.h>
#include <Ykr/PDF/Link.h>
#include <Ykr/PDF/Rect.h>
#include <Ykr/PDF/Table.h>
#include <Ykr/PDF/Text.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY(Page)

YkrPDFEPageSize Page::GetPageSize() const { return d->PageSize; }
void Page::SetPageSize(YkrPDFEPageSize size) { d->PageSize = size; }

YkrPDFEPageOrientation Page::GetPageOrientation() const { return d->PageOrientation; }
void Page::SetPageOrientation(YkrPDFEPageOrientation orientation) { d->PageOrientation = orientation; }

int Page::GetPageWidth() const { return d->PageWidth; }
void Page::SetPageWidth(int width) { d->PageWidth = width; }

int Page::GetPageHeight() const { return d->PageHeight; }
void Page::SetPageHeight(int height) { d->PageHeight = height; }

YkrStatus Page::SetActionJavascript(YkrPDFEEventActionType event, const UTF8String& script) {
    return Call(YkrPDFPageSetActionJavascript, GetId(), event, script.c_str());
}

YkrStatus Page::InsertText(const Text& text, int x, int y) {
    return Call(YkrPDFPageInsertText, GetId(), text.GetId(), x, y);
}

YkrStatus Page::InsertTextInLayer(const Text& text, int x, int y, const Layer& layer) {
    return Call(YkrPDFPageInsertTextAndSetLayer, GetId(), text.GetId(), x, y, layer.GetId());
}

YkrStatus Page::InsertImage(const Image& image, int x, int y) {
    return Call(YkrPDFPageInsertImage, GetId(), image.GetId(), x, y);
}

YkrStatus Page::InsertLink(const Link& link, const Rect& position) {
    return Call(YkrPDFPageInsertLink, GetId(), link.GetId(), DataOf(position));
}

YkrStatus Page::InsertTable(const Table& table, int x, int y) {
    return Call(YkrPDFPageInsertTable, GetId(), table.GetId(), x, y);
}

YkrStatus Page::InsertTableInLayer(const Table& table, int x, int y, const Layer& layer) {
    return Call(YkrPDFPageInsertTableAndSetLayer, GetId(), table.GetId(), x, y, layer.GetId());
}

YkrStatus Page::InsertTextInTable(const Table& table, const Text& text, int row, int column) {
    return Call(YkrPDFPageInsertTextInTable, GetId(), table.GetId(), text.GetId(), row, column);
}

YkrStatus Page::InsertLinkInTable(const Table& table, const Link& link, int row, int column) {
    return Call(YkrPDFPageInsertLinkInTable, GetId(), table.GetId(), link.GetId(), row, column);
}

YkrStatus Page::DrawLine(const GraphicLine& line) { return Call(YkrPDFPageDrawLine, GetId(), DataOf(line)); }

YkrStatus Page::DrawArc(const GraphicArc& arc) { return Call(YkrPDFPageDrawArc, GetId(), DataOf(arc)); }

YkrStatus Page::DrawBezierCurve(const GraphicBezierCurve& curve) {
    return Call(YkrPDFPageDrawBezierCurve, GetId(), DataOf(curve));
}

YkrStatus Page::DrawRectangle(const GraphicRectangle& rectangle) {
    return Call(YkrPDFPageDrawRectangle, GetId(), DataOf(rectangle));
}

YkrStatus Page::DrawCompositePath(const GraphicCompositePath& path) {
    return Call(YkrPDFPageDrawCompositePath, GetId(), DataOf(path));
}

YkrStatus Page::FieldTextSetValue(const UTF8String& name, const UTF8String& value) {
    return Call(YkrPDFPageFieldTextSetValue, GetId(), name.c_str(), value.c_str());
}

YkrStatus Page::FieldButtonSetLabel(const UTF8String& name, const UTF8String& label) {
    return Call(YkrPDFPageFieldButtonSetLabel, GetId(), name.c_str(), label.c_str());
}

YkrStatus Page::FieldButtonSetIcon(const UTF8String& name, const Image& icon) {
    return Call(YkrPDFPageFieldButtonSetIcon, GetId(), name.c_str(), icon.GetId());
}

YkrStatus Page::FieldListAddItem(const UTF8String& name, const UTF8String& first, const UTF8String& second) {
    return Call(YkrPDFPageFieldListAddItem, GetId(), name.c_str(), first.c_str(), second.c_str());
}

YkrStatus Page::FieldSetVisibility(const UTF8String& name, signed char visibility) {
    return Call(YkrPDFPageFieldSetVisibility, GetId(), name.c_str(), visibility);
}

YkrStatus Page::FieldSetActionJavascriptFromString(const UTF8String& name, const UTF8String& script) {
    return Call(YkrPDFPageFieldSetActionJavascriptFromString, GetId(), name.c_str(), script.c_str());
}

YkrStatus Page::FieldSetActionJavascript(const UTF8String& name, YkrPDFEEventActionType event,
                                         const UTF8String& script) {
    return Call(YkrPDFPageFieldSetActionJavascript, GetId(), name.c_str(), event, script.c_str());
}

} // namespace Ykr::PDF
