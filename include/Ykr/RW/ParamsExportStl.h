#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to STL. It has tessellation settings of its own, not a ParamsTessellation.
class YKR_API ParamsExportStl final {
    YKR_VALUE(ParamsExportStl)

public:
    signed char GetBinaryFile() const;
    void SetBinaryFile(signed char enabled);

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

    signed char GetKeepCurrentTessellation() const;
    void SetKeepCurrentTessellation(signed char enabled);

    signed char GetUseHeightInsteadOfRatio() const;
    void SetUseHeightInsteadOfRatio(signed char enabled);

    double GetMaximalTriangleEdgeLength() const;
    void SetMaximalTriangleEdgeLength(double value);

    YkrEUnits GetExportUnit() const;
    void SetExportUnit(YkrEUnits value);
};

} // namespace Ykr::RW
