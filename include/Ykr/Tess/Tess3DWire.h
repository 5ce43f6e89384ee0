#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Tess {

/// The polylines of a curve or a polywire. Commit() creates it; its points are read and written through a Tess::Base
/// on the same handle.
class YKR_API Tess3DWire final : public AbstractEntity {
    YKR_ENTITY(Tess3DWire)

public:
    /// One run for each wire: the number of its points, followed by their indexes.
    const UnsignedLongArray& GetSizesWires() const;
    UnsignedLongArray& GetSizesWires();

    signed char GetIsRGBA() const;
    void SetIsRGBA(signed char isRGBA);

    /// Whether the colours belong to the segments instead of the vertices.
    signed char GetIsSegmentColor() const;
    void SetIsSegmentColor(signed char isSegmentColor);

    /// The colours: four bytes each if GetIsRGBA(), or else three.
    const ByteArray& GetRGBAVertices() const;
    ByteArray& GetRGBAVertices();
};

} // namespace Ykr::Tess
