#pragma once

#include <Ykr/Crv/Accessors.h>
#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Crv {

/// A list of points joined by straight segments.
/// Commit() creates the curve; it cannot be changed afterwards.
class YKR_API PolyLine final : public AbstractEntity,
                               public Is2DAccessors<PolyLine>,
                               public TrsfAccessors<PolyLine>,
                               public ParamAccessors<PolyLine> {
    YKR_ENTITY(PolyLine)

public:
    const Vector3dArray& GetPts() const;
    Vector3dArray& GetPts();
    void SetPts(const Vector3dArray& points);
};

} // namespace Ykr::Crv
