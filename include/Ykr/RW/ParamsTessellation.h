#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// How the SDK tessellates. The level of detail starts as 2, but as 0 in the block of a ParamsLoad.
class YKR_API ParamsTessellation final {
    YKR_VALUE(ParamsTessellation)

public:
    YkrETessellationLevelOfDetail GetTessellationLevelOfDetail() const;
    void SetTessellationLevelOfDetail(YkrETessellationLevelOfDetail value);

    double GetChordHeightRatio() const;
    void SetChordHeightRatio(double value);

    double GetAngleToleranceDeg() const;
    void SetAngleToleranceDeg(double value);

    double GetMinimalTriangleAngleDeg() const;
    void SetMinimalTriangleAngleDeg(double value);

    double GetMaxChordHeight() const;
    void SetMaxChordHeight(double value);

    signed char GetAccurateTessellation() const;
    void SetAccurateTessellation(signed char enabled);

    signed char GetAccurateTessellationWithGrid() const;
    void SetAccurateTessellationWithGrid(signed char enabled);

    double GetAccurateTessellationWithGridMaximumStitchLength() const;
    void SetAccurateTessellationWithGridMaximumStitchLength(double value);

    signed char GetAccurateSurfaceCurvatures() const;
    void SetAccurateSurfaceCurvatures(signed char enabled);

    signed char GetDoNotComputeNormalsInAccurateTessellation() const;
    void SetDoNotComputeNormalsInAccurateTessellation(signed char enabled);

    signed char GetKeepUVPoints() const;
    void SetKeepUVPoints(signed char enabled);

    signed char GetUseHeightInsteadOfRatio() const;
    void SetUseHeightInsteadOfRatio(signed char enabled);

    double GetMaximalTriangleEdgeLength() const;
    void SetMaximalTriangleEdgeLength(double value);
};

} // namespace Ykr::RW
