#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/HLR/Curve.h>
#include <Ykr/HLR/SectionFace.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr::HLR {

/// The result of hidden-line removal for one item. Commit() does nothing: changes stay local.
class YKR_API RepresentationItem final : public AbstractEntity {
    YKR_ENTITY(RepresentationItem)
    YKR_MOVE_ONLY(RepresentationItem)

public:
    const Ri::RepresentationItem& GetRepItem() const;
    Ri::RepresentationItem& GetRepItem();
    void SetRepItem(const Ri::RepresentationItem& item);

    const CurveArray& GetCurves() const;
    CurveArray& GetCurves();
    void SetCurves(const CurveArray& curves);

    /// A view on this result's own records.
    SectionFaceArray GetSectionFaces() const;
};

} // namespace Ykr::HLR
