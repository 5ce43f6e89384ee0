/*
 * Implements the hidden line removal result for one representation item: the item itself, its
 * curves and its section faces.
 */
#include <Ykr/HLR/RepresentationItem.h>

#include "topology/OperationBindings.h"

namespace Ykr::HLR {

YKR_DEFINE_ENTITY(RepresentationItem)

const Ri::RepresentationItem& RepresentationItem::GetRepItem() const {
    return CachedEntity<Ri::RepresentationItem>(d, d->RepItem);
}
Ri::RepresentationItem& RepresentationItem::GetRepItem() { return CachedEntity<Ri::RepresentationItem>(d, d->RepItem); }
// Changes the record behind d; the class is bound to a get function and to none for writing.
void RepresentationItem::SetRepItem(const Ri::RepresentationItem& item) { StoreHandle(d, d->RepItem, item); }

const CurveArray& RepresentationItem::GetCurves() const { return CachedArray<CurveArray>(d, d->Curves); }
CurveArray& RepresentationItem::GetCurves() { return CachedArray<CurveArray>(d, d->Curves); }
void RepresentationItem::SetCurves(const CurveArray& curves) { StoreArray(d, d->Curves, curves); }

// Returned by value, and with neither a non-const overload nor a setter, in contrast to the
// curves.
SectionFaceArray RepresentationItem::GetSectionFaces() const {
    return CachedArray<SectionFaceArray>(d, d->SectionFaces);
}

} // namespace Ykr::HLR
