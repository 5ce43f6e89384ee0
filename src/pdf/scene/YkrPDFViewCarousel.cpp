#include <Ykr/PDF/ViewCarousel.h>

#include <Ykr/PDF/DataTable3DViews.h>
#include <Ykr/PDF/Document.h>

#include "pdf/SceneBindings.h"

namespace Ykr::PDF {

YKR_DEFINE_ENTITY_MEMBERS(ViewCarousel)

ViewCarousel::ViewCarousel(const Document& document) : d(NewNode(ClassInfo(), document.GetId())) {}

const UTF8StringArray& ViewCarousel::GetButtonsNames() const {
    return CachedArray<UTF8StringArray>(d, d->ButtonsNames);
}
UTF8StringArray& ViewCarousel::GetButtonsNames() { return CachedArray<UTF8StringArray>(d, d->ButtonsNames); }
void ViewCarousel::SetButtonNames(const UTF8StringArray& names) { StoreArray(d, d->ButtonsNames, names); }

UTF8String ViewCarousel::GetPreviousButtonName() const { return d->PreviousButtonName; }
void ViewCarousel::SetPreviousButtonName(const UTF8String& name) { StoreText(d, d->PreviousButtonName, name); }

UTF8String ViewCarousel::GetNextButtonName() const { return d->NextButtonName; }
void ViewCarousel::SetNextButtonName(const UTF8String& name) { StoreText(d, d->NextButtonName, name); }

YkrPDFEDirection ViewCarousel::GetScrollDirection() const { return d->ScrollDirection; }
void ViewCarousel::SetScrollDirection(YkrPDFEDirection direction) { d->ScrollDirection = direction; }

int ViewCarousel::GetScrollStep() const { return d->ScrollStep; }
void ViewCarousel::SetScrollStep(int step) { d->ScrollStep = step; }

signed char ViewCarousel::GetTransitionActive() const { return d->TransitionActive; }
void ViewCarousel::SetTransitionActive(signed char active) { d->TransitionActive = ToFlag(active); }

YkrStatus ViewCarousel::BindToTable(const DataTable3DViews& table) {
    return Call(YkrPDF3DViewCarouselBindToTable, GetId(), table.GetId());
}

ViewCarousel::operator Field() const { return SharingCellOf<Field>(*this); }

ViewCarousel Field::ToViewCarousel() const { return SharingCellOf<ViewCarousel>(*this); }

} // namespace Ykr::PDF
