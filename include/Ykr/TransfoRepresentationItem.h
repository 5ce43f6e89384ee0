#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr {

/// A member of a collision group: an item and, optionally, where it is placed.
class YKR_API TransfoRepresentationItem final {
    YKR_VALUE(TransfoRepresentationItem)

public:
    const Ri::RepresentationItem& GetRepresentationItem() const;
    Ri::RepresentationItem& GetRepresentationItem();
    void SetRepresentationItem(const Ri::RepresentationItem& item);

    /// Keeps the pointer, and never copies or frees the doubles: they must outlive this record and all its copies. Like
    /// ClearPlacement(), it ends references from GetRepresentationItem().
    void SetPlacement(const double* placement);
    void ClearPlacement();
};

} // namespace Ykr
