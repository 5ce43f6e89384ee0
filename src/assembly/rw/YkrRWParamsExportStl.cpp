#include <Ykr/RW/ParamsExportStl.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportStl)

signed char ParamsExportStl::GetBinaryFile() const { return d->BinaryFile; }
void ParamsExportStl::SetBinaryFile(signed char enabled) { d->BinaryFile = ToFlag(enabled); }

YkrETessellationLevelOfDetail ParamsExportStl::GetTessellationLevelOfDetail() const {
    return d->TessellationLevelOfDetail;
}
void ParamsExportStl::SetTessellationLevelOfDetail(YkrETessellationLevelOfDetail value) {
    d->TessellationLevelOfDetail = value;
}

double ParamsExportStl::GetChordHeightRatio() const { return d->ChordHeightRatio; }
void ParamsExportStl::SetChordHeightRatio(double value) { d->ChordHeightRatio = value; }

double ParamsExportStl::GetAngleToleranceDeg() const { return d->AngleToleranceDeg; }
void ParamsExportStl::SetAngleToleranceDeg(double value) { d->AngleToleranceDeg = value; }

double ParamsExportStl::GetMinimalTriangleAngleDeg() const { return d->MinimalTriangleAngleDeg; }
void ParamsExportStl::SetMinimalTriangleAngleDeg(double value) { d->MinimalTriangleAngleDeg = value; }

double ParamsExportStl::GetMaxChordHeight() const { return d->MaxChordHeight; }
void ParamsExportStl::SetMaxChordHeight(double value) { d->MaxChordHeight = value; }

signed char ParamsExportStl::GetAccurateTessellation() const { return d->AccurateTessellation; }
void ParamsExportStl::SetAccurateTessellation(signed char enabled) { d->AccurateTessellation = ToFlag(enabled); }

signed char ParamsExportStl::GetAccurateTessellationWithGrid() const { return d->AccurateTessellationWithGrid; }
void ParamsExportStl::SetAccurateTessellationWithGrid(signed char enabled) {
    d->AccurateTessellationWithGrid = ToFlag(enabled);
}

double ParamsExportStl::GetAccurateTessellationWithGridMaximumStitchLength() const {
    return d->AccurateTessellationWithGridMaximumStitchLength;
}
void ParamsExportStl::SetAccurateTessellationWithGridMaximumStitchLength(double value) {
    d->AccurateTessellationWithGridMaximumStitchLength = value;
}

signed char ParamsExportStl::GetAccurateSurfaceCurvatures() const { return d->AccurateSurfaceCurvatures; }
void ParamsExportStl::SetAccurateSurfaceCurvatures(signed char enabled) {
    d->AccurateSurfaceCurvatures = ToFlag(enabled);
}

signed char ParamsExportStl::GetKeepCurrentTessellation() const { return d->KeepCurrentTessellation; }
void ParamsExportStl::SetKeepCurrentTessellation(signed char enabled) { d->KeepCurrentTessellation = ToFlag(enabled); }

signed char ParamsExportStl::GetUseHeightInsteadOfRatio() const { return d->UseHeightInsteadOfRatio; }
void ParamsExportStl::SetUseHeightInsteadOfRatio(signed char enabled) { d->UseHeightInsteadOfRatio = ToFlag(enabled); }

double ParamsExportStl::GetMaximalTriangleEdgeLength() const { return d->MaximalTriangleEdgeLength; }
void ParamsExportStl::SetMaximalTriangleEdgeLength(double value) { d->MaximalTriangleEdgeLength = value; }

YkrEUnits ParamsExportStl::GetExportUnit() const { return d->ExportUnit; }
void ParamsExportStl::SetExportUnit(YkrEUnits value) { d->ExportUnit = value; }

} // namespace Ykr::RW
