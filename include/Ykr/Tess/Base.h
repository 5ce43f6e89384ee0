#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Tess {

/// The points of any tessellation. Build it on the handle of a Tess3D, a Tess3DWire or a Markup, whose indexes refer
/// to them. Commit() changes the existing tessellation and never creates one.
class YKR_API Base final : public AbstractEntity {
    YKR_ENTITY(Base)

public:
    signed char GetIsCalculated() const;
    void SetIsCalculated(signed char isCalculated);

    /// The x, y and z of each point in turn.
    const DoubleArray& GetCoords() const;
    DoubleArray& GetCoords();

    /// Commit() through the SDK's other entry point, YkrTessBaseSetNoHash.
    YkrStatus CommitNoHash();
};

} // namespace Ykr::Tess
