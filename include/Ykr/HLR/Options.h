#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::HLR {

/// How hidden-line removal treats tangent edges and hidden lines.
class YKR_API Options final {
    YKR_VALUE(Options)

public:
    YkrBool GetTangentEdgeDetect() const;
    void SetTangentEdgeDetect(signed char tangentEdgeDetect);

    double GetTangentEdgeAngle() const;
    void SetTangentEdgeAngle(double tangentEdgeAngle);

    YkrBool GetRemoveHidden() const;
    void SetRemoveHidden(signed char removeHidden);

    YkrBool GetRemoveTangentEdge() const;
    void SetRemoveTangentEdge(signed char removeTangentEdge);
};

} // namespace Ykr::HLR
