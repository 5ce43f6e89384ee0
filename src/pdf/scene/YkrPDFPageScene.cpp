// The members of Page that place 3D content.

#include <Ykr/PDF/Annot3D.h>
#include <Ykr/PDF/DataFilter.h>
#include <Ykr/PDF/Page.h>
#include <Ykr/PDF/Rect.h>
#include <Ykr/PDF/ViewCarousel.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YkrStatus Page::Insert3DAnnot(const Annot3D& annotation, const Rect& position) {
    return Call(YkrPDFPageInsert3DAnnot, GetId(), annotation.GetId(), DataOf(position));
}

YkrStatus Page::FieldSet3DAnnot(const UTF8String& name, const Annot3D& annotation) {
    return Call(YkrPDFPageFieldSet3DAnnot, GetId(), name.c_str(), annotation.GetId());
}

YkrStatus Page::AnnotSetActionJavascript(const Annot3D& annotation, YkrPDFEEventActionType event,
                                         const UTF8String& script) {
    return Call(YkrPDF3DAnnotSetActionJavascript, GetId(), annotation.GetId(), event, script.c_str());
}

YkrStatus Page::Insert3DViewCarousel(const ViewCarousel& carousel) {
    return Call(YkrPDFPageInsert3DViewCarousel, GetId(), carousel.GetId());
}

YkrStatus Page::GetDataFilterFromDropDownListField(const UTF8String& name, DataFilter& filter) const {
    return Call(YkrPDFPageGetDataFilterFromDropDownListField, GetId(), name.c_str(), CellOf(filter));
}

} // namespace Ykr::PDF
